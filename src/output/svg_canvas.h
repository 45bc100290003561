#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "graph/canvas.h"
#include "output/byte_sink.h"

namespace lumo {

// The font the SVG's texts are set in, and the box a text stands on.
struct SvgFont {
  std::string family;  // the first choice; generic ones follow it in the file
  int pixelSize = 11;
  int ascent = 0;  // from the top of a text's box down to its baseline
  int height = 0;  // of a text's box
};

// A character for an SVG's text: in UTF-8, escaped for XML (& < > " ' as entities), a control
// character or one XML forbids as U+FFFD, the replacement character.
std::string XmlCharacter(char32_t c);

// The opening of an SVG document whose view shows x..x+width, y..y+height, one unit a pixel,
// texts set in the family (generic ones follow it) at the size, blanks kept, with its title.
std::string SvgDocumentStart(int x, int y, int width, int height, std::string_view family,
                             int fontPixels, std::string_view title);

// How each Windows-1250 byte of a text is written in the SVG: its character in UTF-8, escaped for
// XML (& < > " ' as entities). Control characters (C0, DEL and the C1 characters the code page's
// unused bytes decode to) are written as U+FFFD, the replacement character: XML 1.0 forbids the
// C0 controls other than tab, LF and CR; those three would become blanks in an SVG text (and a CR
// is read as LF); and none of them has a glyph: the picture draws a box for most, a tab stop for
// a tab and nothing for LF, FF and CR. So the file is well-formed XML for any text, and a stray
// byte in a name shows where it is. The text's box keeps the width the picture measures, so
// everything else stands where the picture has it.
class SvgTextCharacters {
 public:
  // characters[b]: the Unicode character of byte b in the texts' code page.
  explicit SvgTextCharacters(const std::array<char32_t, 256>& characters);

  std::string_view Of(unsigned char byte) const { return written_[byte]; }

 private:
  std::array<std::string, 256> written_;
};

// The graph drawn straight into an SVG file as RedrawGraph draws it: each fill, line and text is
// written when it is drawn, into a small buffer handed to the sink as it fills, so the memory
// used does not grow with the drawing. One unit is one pixel of the picture: fills cover the
// same pixels, lines pass through the middles of the pixels the picture's lines set, texts stand
// on their boxes in the given font with the picture's measures. Runs of fills and texts of one
// brush colour, and of lines of one pen, share a group that sets the colour once.
//
// A file being written cannot be taken back, so the canvas holds one picture: the size set (or
// the blank picture made) before the first thing is drawn. Resizing or clearing the picture after
// that breaks a promise of the drawing and throws LumoError.
//
// A frame may give the file room around the picture (for a title, a legend), which the picture's
// coordinates do not change for: room above lies at negative y.
struct SvgFrame {
  int above = 0;
  int below = 0;
  int leastWidth = 0;  // the file is at least this wide, the picture standing at its left
  std::string title = "Wykres ruchu";  // the document's, in UTF-8 escaped for XML
};

class SvgCanvas final : public Canvas {
 public:
  // The width in pixels of a Windows-1250 text in the font, as the picture measures it.
  using Measure = std::function<int(std::string_view)>;

  // controlWidth, controlHeight: the size a blank picture takes.
  SvgCanvas(ByteSink sink, SvgFont font, const SvgTextCharacters& characters, Measure measure,
            int controlWidth, int controlHeight, SvgFrame frame = {});
  SvgCanvas(const SvgCanvas&) = delete;
  SvgCanvas& operator=(const SvgCanvas&) = delete;

  // The picture's size, once it is known (the first thing drawn fixes it).
  int PictureWidth() const { return width_; }
  int PictureHeight() const { return height_; }
  // The file's view: the picture and its frame.
  int FileWidth() const;

  // Writes SVG elements as they are, over what is drawn so far, in the picture's coordinates.
  void PutMarkup(std::string_view markup);

  // Ends the file and hands the rest of it to the sink; a picture that was never made comes out
  // blank at the control's size. Call once, after the drawing.
  void Finish();

  void SetSize(int width, int height) override;
  void EnsurePicture() override;
  void ClearPicture() override;
  void SetBrushColor(TColor color) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void SetPenColor(TColor color) override;
  void SetPenWidth(int width) override;
  void SetPenStyle(PenStyle style) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

 private:
  // What the open group sets.
  enum class Group { None, Fill, Pen };

  void Start();
  bool OutsidePicture(int left, int top, int right, int bottom) const;
  void UseFillGroup(TColor colour);
  void UsePenGroup();
  void CloseGroup();
  void ClosePath();
  void WriteRect(int left, int top, int width, int height);
  void WriteText(std::string_view text);
  void Put(std::string_view bytes);
  void PutNumber(int value);
  void PutNumber(double value);
  void PutColour(TColor colour);
  void Flush();

  ByteSink sink_;
  SvgFont font_;
  const SvgTextCharacters& characters_;
  Measure measure_;
  int controlWidth_;
  int controlHeight_;
  SvgFrame frame_;

  std::string buffer_;
  bool started_ = false;
  bool finished_ = false;
  bool hasPicture_ = false;
  bool blank_ = false;  // the picture starts white
  int width_ = 0;
  int height_ = 0;

  TColor brush_ = 0xFFFFFF;
  TColor pen_ = 0;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  int currentX_ = 0;
  int currentY_ = 0;

  Group group_ = Group::None;
  TColor groupColour_ = 0;
  int groupWidth_ = 0;
  bool pathOpen_ = false;  // a path of solid lines takes more lines
};

}  // namespace lumo
