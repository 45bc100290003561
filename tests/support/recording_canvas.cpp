/*
 * RecordingCanvas stands in for a drawing surface in tests: it appends each Canvas call it
 * receives to calls_ as a CanvasCall, in order, and draws nothing. Beyond the log, it keeps only
 * the picture size and the pen colour. Log, Lines and Texts rebuild their views by replaying
 * calls_ from the start, so after ClearCalls they return nothing. TextWidth uses the fixed
 * PixelsPerByte rate.
 */
#include "support/recording_canvas.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace lumo {

std::string CanvasCall::ToString() const {
  // Each value gets a leading space, so {40, 0} appends " 40 0".
  const auto numbers = [](std::initializer_list<int> values) {
    std::string result;
    for (int v : values) {
      result += ' ';
      result += std::to_string(v);
    }
    return result;
  };
  const auto color = [](int value) {
    char buffer[16];
    // The value is passed as unsigned for %X. The 06 is only a minimum width, so 0xFF0000 prints
    // six digits and a negative value prints eight.
    std::snprintf(buffer, sizeof buffer, " 0x%06X", static_cast<unsigned>(value));
    return std::string(buffer);
  };
  switch (kind) {
    case Kind::SetSize:
      return "SetSize" + numbers({a, b});
    case Kind::EnsurePicture:
      return "EnsurePicture";
    case Kind::ClearPicture:
      return "ClearPicture";
    case Kind::SetBrushColor:
      return "SetBrushColor" + color(a);
    case Kind::FillRect:
      return "FillRect" + numbers({a, b, c, d});
    case Kind::SetPenColor:
      return "SetPenColor" + color(a);
    case Kind::SetPenWidth:
      return "SetPenWidth" + numbers({a});
    case Kind::SetPenStyle:
      return a == 0 ? "SetPenStyle Solid" : "SetPenStyle Dot";
    case Kind::MoveTo:
      return "MoveTo" + numbers({a, b});
    case Kind::LineTo:
      return "LineTo" + numbers({a, b});
    case Kind::TextOut:
      // The text follows one space without quotes, so an empty text leaves a trailing space.
      return "TextOut" + numbers({a, b}) + " " + text;
  }
  return "?";
}

std::vector<std::string> RecordingCanvas::Log() const {
  std::vector<std::string> log;
  log.reserve(calls_.size());
  for (const CanvasCall& call : calls_) log.push_back(call.ToString());
  return log;
}

std::vector<RecordedLine> RecordingCanvas::Lines() const {
  std::vector<RecordedLine> lines;
  // The pen starts at RecordedLine's defaults (colour 0, width 1, solid, origin), and no other
  // kind of call resets it.
  RecordedLine pen;
  for (const CanvasCall& call : calls_) {
    switch (call.kind) {
      case CanvasCall::Kind::SetPenColor:
        pen.color = call.a;
        break;
      case CanvasCall::Kind::SetPenWidth:
        pen.width = call.a;
        break;
      case CanvasCall::Kind::SetPenStyle:
        pen.style = call.a == 0 ? PenStyle::Solid : PenStyle::Dot;
        break;
      case CanvasCall::Kind::MoveTo:
        pen.x0 = call.a;
        pen.y0 = call.b;
        break;
      // Each LineTo gives one segment and then moves the start to its end: MoveTo 0 0, LineTo 10
      // 0, LineTo 10 5 give (0,0)->(10,0) and (10,0)->(10,5).
      case CanvasCall::Kind::LineTo:
        pen.x1 = call.a;
        pen.y1 = call.b;
        lines.push_back(pen);
        pen.x0 = call.a;
        pen.y0 = call.b;
        break;
      default:
        break;
    }
  }
  return lines;
}

std::vector<RecordedText> RecordingCanvas::Texts() const {
  std::vector<RecordedText> texts;
  // Each text takes the last brush colour set before it, or 0 if none was set.
  TColor brush = 0;
  for (const CanvasCall& call : calls_) {
    if (call.kind == CanvasCall::Kind::SetBrushColor) brush = call.a;
    if (call.kind == CanvasCall::Kind::TextOut) texts.push_back({call.a, call.b, call.text, brush});
  }
  return texts;
}

void RecordingCanvas::Add(CanvasCall::Kind kind, int a, int b, int c, int d) {
  calls_.push_back({.kind = kind, .a = a, .b = b, .c = c, .d = d});
}

void RecordingCanvas::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  Add(CanvasCall::Kind::SetSize, width, height);
}

void RecordingCanvas::EnsurePicture() {
  // A size set earlier by SetSize is kept; only a width of 0 gets the picture control's size.
  if (width_ == 0) {
    width_ = PictureControlWidth;
    height_ = PictureControlHeight;
  }
  Add(CanvasCall::Kind::EnsurePicture);
}

void RecordingCanvas::ClearPicture() {
  // Unlike EnsurePicture, this resets to the control's size even after SetSize.
  width_ = PictureControlWidth;
  height_ = PictureControlHeight;
  Add(CanvasCall::Kind::ClearPicture);
}

void RecordingCanvas::SetBrushColor(TColor color) {
  Add(CanvasCall::Kind::SetBrushColor, color);
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
  Add(CanvasCall::Kind::FillRect, left, top, right, bottom);
}

void RecordingCanvas::SetPenColor(TColor color) {
  // Only the pen colour is kept as state for PenColor(); width and style appear only in the log.
  penColor_ = color;
  Add(CanvasCall::Kind::SetPenColor, color);
}

void RecordingCanvas::SetPenWidth(int width) {
  Add(CanvasCall::Kind::SetPenWidth, width);
}

void RecordingCanvas::SetPenStyle(PenStyle style) {
  Add(CanvasCall::Kind::SetPenStyle, style == PenStyle::Solid ? 0 : 1);
}

void RecordingCanvas::MoveTo(int x, int y) {
  Add(CanvasCall::Kind::MoveTo, x, y);
}

void RecordingCanvas::LineTo(int x, int y) {
  Add(CanvasCall::Kind::LineTo, x, y);
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  // This pushes the call itself because Add takes no text.
  calls_.push_back({.kind = CanvasCall::Kind::TextOut, .a = x, .b = y, .text = std::string(text)});
}

int RecordingCanvas::TextWidth(std::string_view text) {
  // The byte count is capped so the product cannot overflow int. Widths count bytes, so "AB"
  // measures 12 and a multi-byte character counts once per byte.
  constexpr std::size_t widest = std::numeric_limits<int>::max() / PixelsPerByte;
  return static_cast<int>(std::min(text.size(), widest)) * PixelsPerByte;
}

}  // namespace lumo
