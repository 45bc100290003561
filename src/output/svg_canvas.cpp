/*
 * Writes a picture as SVG text straight to a byte sink, turning canvas calls (pen and brush
 * settings, MoveTo and LineTo, FillRect, TextOut) into rect, path and text elements. Output goes
 * through Put into a buffer handed on at FlushAt bytes. Shapes sharing a fill colour, or a stroke
 * colour and width, share one g group, and consecutive solid lines share one open path, so group_
 * and pathOpen_ are closed before any element of another kind. The size is fixed before the first
 * drawing call, which writes the document start; Finish closes the document and comes last.
 */
#include "output/svg_canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "model/error.h"
#include "output/pixel_line.h"

namespace lumo {

namespace {

// The buffer is handed to the sink when it holds this much.
constexpr std::size_t FlushAt = 64 * 1024;
// Glyphs may reach this far beyond a text's box.
constexpr int TextReach = 4;
constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr TColor TextColour = 0x000000;

// C0 controls, DEL and the C1 controls; tab, line feed and carriage return count too, so no text
// carries them into the file.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The characters XML 1.0 allows in a document; surrogates, U+FFFE and U+FFFF are not among them.
bool IsXmlCharacter(char32_t c) {
  return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF) || c == 0x09 || c == 0x0A || c == 0x0D;
}

// One to four bytes chosen by the code point's range; only XML characters reach it, so no
// surrogate is encoded. E.g. U+00E9 gives 0xC3 0xA9.
std::string Utf8(char32_t c) {
  std::string bytes;
  const auto put = [&](unsigned value) { bytes += static_cast<char>(value); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  return bytes;
}

}  // namespace

// The five markup characters become entities, so the result fits both element text and quoted
// attributes; controls and anything XML does not allow become U+FFFD.
std::string XmlCharacter(char32_t c) {
  switch (c) {
    case U'&':
      return "&amp;";
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case U'"':
      return "&quot;";
    case U'\'':
      return "&apos;";
    default:
      if (IsControl(c) || !IsXmlCharacter(c)) return std::string(Replacement);
      return Utf8(c);
  }
}

namespace {

// A font family for a CSS font-family list inside an XML attribute.
std::string QuotedFamily(std::string_view family) {
  std::string quoted = "'";
  // A quote or backslash gets a CSS backslash first; then &, < and the attribute's double quote
  // become entities, so the name ends neither the CSS string nor the attribute.
  for (const char c : family) {
    if (c == '\'' || c == '\\') quoted += '\\';
    if (c == '&') {
      quoted += "&amp;";
    } else if (c == '<') {
      quoted += "&lt;";
    } else if (c == '"') {
      quoted += "&quot;";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

// The viewBox begins at (x, y), so content may lie at negative coordinates, as Start uses for the
// frame above the picture; fill="none" on the root leaves shapes outside a fill group unfilled.
std::string SvgDocumentStart(int x, int y, int width, int height, std::string_view family,
                             int fontPixels, std::string_view title) {
  const auto number = [](int value) { return std::to_string(value); };
  std::string start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  start += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(width) +
           "\" height=\"" + number(height) + "\" viewBox=\"" + number(x) + " " + number(y) + " " +
           number(width) + " " + number(height);
  // Texts keep their blanks as the picture draws them.
  start += "\"\n fill=\"none\" font-family=\"" + QuotedFamily(family) +
           ", 'DejaVu Sans', sans-serif\" font-size=\"" + number(fontPixels) +
           "\" xml:space=\"preserve\">\n<title>";
  start += title;
  start += "</title>\n";
  return start;
}

// Each of the 256 bytes a text may hold is escaped once here, so WriteText only looks them up.
SvgTextCharacters::SvgTextCharacters(const std::array<char32_t, 256>& characters) {
  for (std::size_t byte = 0; byte < written_.size(); ++byte) {
    written_[byte] = XmlCharacter(characters[byte]);
  }
}

SvgCanvas::SvgCanvas(ByteSink sink, SvgFont font, const SvgTextCharacters& characters,
                     Measure measure, int controlWidth, int controlHeight, SvgFrame frame)
    : sink_(std::move(sink)),
      font_(std::move(font)),
      characters_(characters),
      measure_(std::move(measure)),
      controlWidth_(controlWidth),
      controlHeight_(controlHeight),
      frame_(frame) {
  // A little beyond FlushAt, since the buffer grows past it by the last piece before it is
  // flushed.
  buffer_.reserve(FlushAt + 4096);
}

// Negative sizes become 0; a set size is not blank, so Start paints no white background.
void SvgCanvas::SetSize(int width, int height) {
  CheckContract(!started_, "an SVG picture is resized after drawing began");
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  hasPicture_ = true;
  blank_ = false;
}

void SvgCanvas::EnsurePicture() {
  if (!hasPicture_) ClearPicture();
}

// Falls back to the control's size and marks the picture blank, which makes Start fill it with
// white; EnsurePicture does this for a picture never sized.
void SvgCanvas::ClearPicture() {
  CheckContract(!started_, "an SVG picture is cleared after drawing began");
  width_ = controlWidth_;
  height_ = controlHeight_;
  hasPicture_ = true;
  blank_ = true;
}

void SvgCanvas::SetBrushColor(TColor color) {
  brush_ = color;
}

void SvgCanvas::SetPenColor(TColor color) {
  pen_ = color;
}

// Widths below 1 draw as 1.
void SvgCanvas::SetPenWidth(int width) {
  penWidth_ = std::max(width, 1);
}

void SvgCanvas::SetPenStyle(PenStyle style) {
  penStyle_ = style;
}

void SvgCanvas::MoveTo(int x, int y) {
  currentX_ = x;
  currentY_ = y;
}

int SvgCanvas::TextWidth(std::string_view text) {
  return measure_(text);
}

// Every drawing call and Finish call this, but only the first writes the document start, after
// which SetSize and ClearPicture refuse. The file runs frame_.above over the picture and
// frame_.below under it; e.g. above 20, height 300, below 10 give a viewBox from y = -20, 330
// high.
void SvgCanvas::Start() {
  CheckContract(!finished_, "an SVG picture is drawn on after it was finished");
  if (started_) return;
  EnsurePicture();
  started_ = true;
  Put(SvgDocumentStart(0, -frame_.above, FileWidth(), frame_.above + height_ + frame_.below,
                       font_.family, font_.pixelSize, frame_.title));
  if (blank_) {
    // The white covers the picture only, not the frame.
    UseFillGroup(0xFFFFFF);
    WriteRect(0, 0, width_, height_);
  }
}

int SvgCanvas::FileWidth() const {
  return std::max(width_, frame_.leastWidth);
}

// Markup goes in outside any group or path, so it takes none of their colours.
void SvgCanvas::PutMarkup(std::string_view markup) {
  Start();
  CloseGroup();
  Put(markup);
}

// Right and bottom are exclusive: a box with right = 0 lies wholly left of the picture.
bool SvgCanvas::OutsidePicture(int left, int top, int right, int bottom) const {
  return right <= 0 || bottom <= 0 || left >= width_ || top >= height_;
}

void SvgCanvas::FillRect(int left, int top, int right, int bottom) {
  Start();
  // Empty or inverted rectangles draw nothing.
  if (right <= left || bottom <= top || OutsidePicture(left, top, right, bottom)) return;
  UseFillGroup(brush_);
  WriteRect(left, top, right - left, bottom - top);
}

void SvgCanvas::LineTo(int x, int y) {
  Start();
  // The current point moves even when nothing is drawn, so a skipped line does not shift the next.
  const int fromX = std::exchange(currentX_, x);
  const int fromY = std::exchange(currentY_, y);
  if (fromX == x && fromY == y) return;
  // Widened by the pen width on every side, one more at the far end, so a wide pen's edge reaching
  // into the picture still draws.
  if (OutsidePicture(std::min(fromX, x) - penWidth_, std::min(fromY, y) - penWidth_,
                     std::max(fromX, x) + penWidth_ + 1, std::max(fromY, y) + penWidth_ + 1)) {
    return;
  }
  const bool dotted = penStyle_ == PenStyle::Dot;
  const PixelLine line = LineThroughPixels(fromX, fromY, x, y, penWidth_, dotted);
  UsePenGroup();
  if (dotted) {
    // Each dotted line has dots of its own length, counted from its start.
    ClosePath();
    // Four decimals keep the file short; e.g. a step of 3 across and 4 down spans 4 steps of
    // length 5 / 4, so the dashes are 1.25 and 2.5.
    const double dot = std::round(line.dot * 10000) / 10000;
    Put("<path stroke-dasharray=\"");
    PutNumber(dot);
    Put(" ");
    PutNumber(2 * dot);
    Put("\" d=\"");
  } else if (!pathOpen_) {
    Put("<path d=\"");
    pathOpen_ = true;
  }
  Put("M");
  PutNumber(line.x1);
  Put(" ");
  PutNumber(line.y1);
  // H and V shorten horizontal and vertical lines.
  if (line.y1 == line.y2) {
    Put("H");
    PutNumber(line.x2);
  } else if (line.x1 == line.x2) {
    Put("V");
    PutNumber(line.y2);
  } else {
    Put("L");
    PutNumber(line.x2);
    Put(" ");
    PutNumber(line.y2);
  }
  if (dotted) Put("\"/>\n");
}

void SvgCanvas::TextOut(int x, int y, std::string_view text) {
  Start();
  // The brush fills the text's box behind it, then the glyphs go in black at the baseline, y plus
  // the ascent; the picture is left alone only when the box widened by TextReach misses it.
  const int width = measure_(text);
  if (OutsidePicture(x - TextReach, y - TextReach, x + width + TextReach,
                     y + font_.height + TextReach)) {
    return;
  }
  UseFillGroup(brush_);
  if (width > 0) WriteRect(x, y, width, font_.height);
  if (text.empty()) return;
  Put("<text x=\"");
  PutNumber(x);
  Put("\" y=\"");
  PutNumber(y + font_.ascent);
  Put("\" fill=\"");
  PutColour(TextColour);
  Put("\">");
  WriteText(text);
  Put("</text>\n");
}

// Afterwards Start refuses further drawing, so nothing is written past the closing tag.
void SvgCanvas::Finish() {
  Start();
  CloseGroup();
  Put("</svg>\n");
  finished_ = true;
  Flush();
}

// A new group opens only when the colour changes; an open path is closed first, as a rect cannot
// sit inside it.
void SvgCanvas::UseFillGroup(TColor colour) {
  ClosePath();
  if (group_ == Group::Fill && groupColour_ == colour) return;
  CloseGroup();
  group_ = Group::Fill;
  groupColour_ = colour;
  Put("<g fill=\"");
  PutColour(colour);
  Put("\">\n");
}

void SvgCanvas::UsePenGroup() {
  // An unchanged pen keeps the open path, which is what lets solid lines share it.
  if (group_ == Group::Pen && groupColour_ == pen_ && groupWidth_ == penWidth_) return;
  CloseGroup();
  group_ = Group::Pen;
  groupColour_ = pen_;
  groupWidth_ = penWidth_;
  Put("<g stroke=\"");
  PutColour(pen_);
  Put("\" stroke-width=\"");
  PutNumber(penWidth_);
  Put("\">\n");
}

void SvgCanvas::CloseGroup() {
  ClosePath();
  if (group_ != Group::None) Put("</g>\n");
  group_ = Group::None;
}

void SvgCanvas::ClosePath() {
  if (pathOpen_) Put("\"/>\n");
  pathOpen_ = false;
}

void SvgCanvas::WriteRect(int left, int top, int width, int height) {
  Put("<rect x=\"");
  PutNumber(left);
  Put("\" y=\"");
  PutNumber(top);
  Put("\" width=\"");
  PutNumber(width);
  Put("\" height=\"");
  PutNumber(height);
  Put("\"/>\n");
}

void SvgCanvas::WriteText(std::string_view text) {
  // Each byte maps through the table, so texts come in a one-byte encoding, not UTF-8.
  for (const char byte : text) Put(characters_.Of(static_cast<unsigned char>(byte)));
}

void SvgCanvas::Put(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= FlushAt) Flush();
}

void SvgCanvas::PutNumber(int value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void SvgCanvas::PutNumber(double value) {
  char digits[32];
  // Without a format, to_chars gives the shortest digits that read back as the same double.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void SvgCanvas::PutColour(TColor colour) {
  // A colour value is red + 256 * green + 65536 * blue.
  static constexpr char Hex[] = "0123456789abcdef";
  const auto value = static_cast<std::uint32_t>(colour);
  char text[7] = {'#'};
  // E.g. 0x0000FF has red in its low byte and comes out as #ff0000.
  const unsigned parts[3] = {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
  for (int i = 0; i < 3; ++i) {
    text[1 + 2 * i] = Hex[parts[i] >> 4];
    text[2 + 2 * i] = Hex[parts[i] & 0xF];
  }
  // The seven characters are the # and six digits, with no terminator.
  Put(std::string_view(text, sizeof text));
}

void SvgCanvas::Flush() {
  // A sink that throws leaves the buffer as it was.
  if (buffer_.empty()) return;
  sink_(buffer_);
  buffer_.clear();
}

}  // namespace lumo
