#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <string>

#include "model/records.h"
#include "output/byte_sink.h"
#include "output/save_progress.h"

namespace lumo {

enum class GraphFormat { Bitmap, Png, Svg, Pdf };

// The format a graph file is written in, from the extension of its name without regard to case:
// ".png", ".svg", ".pdf"; any other name gets a bitmap.
GraphFormat GraphFormatForName(const QString& path);

// BMP and PNG hold the picture's pixels.
bool HoldsPixels(GraphFormat format);

// The bytes of a BMP or PNG file of the picture; PNG keeps every pixel exactly. The progress, if
// any, follows a PNG's making (a bitmap is quick to make in memory); stopped, it throws
// SaveCancelled.
std::string EncodeGraphPicture(GraphFormat format, const QImage& picture,
                               SaveProgress* progress = nullptr);

// The graph of the timetable as an SVG or PDF file, drawn anew by the same drawing as the picture,
// with what paper adds to it (see WriteGraphSvg, WriteGraphPdf), and handed to the sink as it is
// made; controlSize is the blank picture's size when there is no direction, name the file's
// (the station's) for the title, or empty. Throws the redraw's LumoError when a train cannot be
// drawn: a PDF before the sink has taken anything, an SVG after it has taken what was drawn
// before the train. Give it a sink that can drop what it took, such as the safe writer. The
// progress, if any, is told how far the writing has come (see WriteGraphSvg, WriteGraphPdf); when
// it says to stop, SaveCancelled is thrown.
void WriteGraphDocument(GraphFormat format, const Timetable& timetable, QSize controlSize,
                        const ByteSink& sink, const QString& name = {},
                        SaveProgress* progress = nullptr);

// The format of the track occupancy's file by its name, without regard to case: ".svg" an SVG,
// ".png" a PNG; any other name a PDF.
GraphFormat OccupancyFormatForName(const QString& path);

// The track occupancy of the timetable as a file of the format (a bitmap is written as a PNG
// would be drawn), handed to the sink; name is the file's, or empty. The progress, if any, follows
// a PDF's pages; the pictures are quick.
void WriteOccupancyDocument(GraphFormat format, const Timetable& timetable, const ByteSink& sink,
                            const QString& name = {}, SaveProgress* progress = nullptr);

// Throws the redraw's LumoError when a train of the timetable cannot be drawn; draws nothing.
void CheckGraphCanBeDrawn(const Timetable& timetable);

}  // namespace lumo
