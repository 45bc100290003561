#pragma once

#include <cstdint>
#include <string_view>

#include "model/records.h"

namespace lumo {

enum class PenStyle { Solid, Dot };

// The picture control's size, which a blank picture takes when no graph has been drawn yet.
inline constexpr int PictureControlWidth = 137;
inline constexpr int PictureControlHeight = 129;

// The drawing surface the traffic graph is drawn through. Coordinates outside the picture are
// clipped by the surface; callers keep them within a few thousand pixels of it.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Resizes the picture; its content is then undefined until drawn over.
  virtual void SetSize(int width, int height) = 0;
  // Creates a blank white picture at the control's size when there is none yet.
  virtual void EnsurePicture() = 0;
  // Replaces the picture, whatever it holds, with a blank white one at the control's size.
  virtual void ClearPicture() = 0;

  virtual void SetBrushColor(TColor color) = 0;
  // Fills with the brush colour; the right column and the bottom row are left out, so nothing
  // is filled when right <= left or bottom <= top.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;

  virtual void SetPenColor(TColor color) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // Draws from the current point to (x, y), leaving out the end pixel; (x, y) becomes current.
  virtual void LineTo(int x, int y) = 0;

  // Whether drawing in rows top..bottom-1 can change the picture: a canvas that draws only part
  // of the picture says no for rows outside it, and what would be drawn only there may be left out.
  virtual bool DrawsRows(std::int64_t top, std::int64_t bottom) const {
    (void)top;
    (void)bottom;
    return true;
  }

  // Windows-1250 text, top-left at (x, y), on an opaque box of the brush colour.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
};

}  // namespace lumo
