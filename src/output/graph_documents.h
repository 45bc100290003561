#pragma once

#include <QSize>
#include <functional>

#include "graph/canvas.h"
#include "model/records.h"
#include "output/byte_sink.h"
#include "output/graph_drawing.h"

namespace lumo {

// What `draw` draws on a canvas as an SVG image, one unit a pixel, texts as text in the graph's
// font with the picture's measures, written into the sink as it is drawn (see SvgCanvas).
// controlSize is the size of a blank picture. Throws what `draw` or the sink throws.
void WriteSvgDrawing(QSize controlSize, const ByteSink& sink,
                     const std::function<void(Canvas&)>& draw);

// The graph of the timetable as an SVG image of the picture's size, one unit a pixel, texts as
// text, written into the sink as it is drawn (see SvgCanvas). controlSize is the blank picture's
// size when there is no direction. Throws the redraw's LumoError when a train cannot be drawn,
// after the sink has taken the part of the file drawn before it.
void WriteGraphSvg(const Timetable& timetable, QSize controlSize, const ByteSink& sink);

// The drawing as a PDF for printing, laid out on pages by GraphPages, texts as text in the
// embedded graph font, handed to the sink page by page. Throws the sink's failure.
void WriteGraphPdf(const GraphDrawing& drawing, const ByteSink& sink);

}  // namespace lumo
