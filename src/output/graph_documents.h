#pragma once

#include <string>

#include "output/graph_drawing.h"

namespace lumo {

// The drawing as an SVG image of the picture's size, one unit a pixel, texts as text.
std::string GraphSvg(const GraphDrawing& drawing);

// The drawing as a PDF for printing, laid out on pages by GraphPages, texts as text in the
// embedded graph font.
std::string GraphPdf(const GraphDrawing& drawing);

}  // namespace lumo
