#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "graph/canvas.h"
#include "model/records.h"
#include "output/byte_sink.h"
#include "output/graph_drawing.h"
#include "output/save_progress.h"

namespace lumo {

// What `draw` draws on a canvas as an SVG image, one unit a pixel, texts as text in the graph's
// font with the picture's measures, written into the sink as it is drawn (see SvgCanvas).
// controlSize is the size of a blank picture. Throws what `draw` or the sink throws.
void WriteSvgDrawing(QSize controlSize, const ByteSink& sink,
                     const std::function<void(Canvas&)>& draw);

// The graph of the timetable as an SVG image: the picture, one unit a pixel, texts as text,
// written into the sink as it is drawn (see SvgCanvas), with what paper adds to it (GraphPaper):
// above it a title line with the name (the file's; none when empty) and the legend, marks of the
// problems on it, below it "24:00" and the list of the problems. controlSize is the blank
// picture's size when there is no direction. Throws the redraw's LumoError when a train cannot be
// drawn, after the sink has taken the part of the file drawn before it. Given a progress, the
// graph is first drawn on nothing to count its drawing calls (a train that cannot be drawn then
// fails before the sink takes anything), and the progress counts those calls as they are drawn.
void WriteGraphSvg(const Timetable& timetable, QSize controlSize, const QString& name,
                   const ByteSink& sink, SaveProgress* progress = nullptr);

// The drawing of the timetable's graph as a PDF for printing: its pages (GraphPages, each with
// what GraphPaper adds), then the track occupancy's pages when a train stands on a track, then
// the list of problems ("PROBLEMY") when the check finds any to mark. Texts are text in the
// embedded font; the pages go to the sink one by one. Throws the sink's failure. The progress, if
// any, counts the work of the pages: a graph page's items painted, each other page as much as it
// takes about as long as.
void WriteGraphPdf(const GraphDrawing& drawing, const Timetable& timetable, const QString& name,
                   const ByteSink& sink, SaveProgress* progress = nullptr);

// The track occupancy of the timetable (OccupancyPaper): PDF pages of A4 across (the progress, if
// any, counting them), or the whole day as one SVG or PNG picture; name is the file's, or empty.
void WriteOccupancyPdf(const Timetable& timetable, const QString& name, const ByteSink& sink,
                       SaveProgress* progress = nullptr);
void WriteOccupancySvg(const Timetable& timetable, const QString& name, const ByteSink& sink);
QImage OccupancyImage(const Timetable& timetable, const QString& name);

}  // namespace lumo
