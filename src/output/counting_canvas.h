#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "graph/canvas.h"

namespace lumo {

// Draws nothing, and measures a text with the given function (as empty without one): the graph
// drawn on it makes every call it makes on a real canvas that measures so.
class BlankCanvas final : public Canvas {
 public:
  using Measure = std::function<int(std::string_view)>;

  explicit BlankCanvas(Measure measure = {}) : measure_(std::move(measure)) {}

  void SetSize(int, int) override {}
  void EnsurePicture() override {}
  void ClearPicture() override {}
  void SetBrushColor(TColor) override {}
  void FillRect(int, int, int, int) override {}
  void SetPenColor(TColor) override {}
  void SetPenWidth(int) override {}
  void SetPenStyle(PenStyle) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void TextOut(int, int, std::string_view) override {}
  int TextWidth(std::string_view text) override { return measure_ ? measure_(text) : 0; }

 private:
  Measure measure_;
};

// Passes every call on to another canvas and counts them; after every CallsAStep calls it tells
// `passed` how many have gone by. A drawing's calls counted once on a BlankCanvas that measures
// as the real one give the total for the progress of drawing it again for real.
class CountingCanvas final : public Canvas {
 public:
  static constexpr std::size_t CallsAStep = 4096;

  explicit CountingCanvas(Canvas& next, std::function<void(std::size_t)> passed = {})
      : next_(next), passed_(std::move(passed)) {}

  std::size_t Calls() const { return calls_; }

  void SetSize(int width, int height) override {
    Count();
    next_.SetSize(width, height);
  }
  void EnsurePicture() override {
    Count();
    next_.EnsurePicture();
  }
  void ClearPicture() override {
    Count();
    next_.ClearPicture();
  }
  void SetBrushColor(TColor color) override {
    Count();
    next_.SetBrushColor(color);
  }
  void FillRect(int left, int top, int right, int bottom) override {
    Count();
    next_.FillRect(left, top, right, bottom);
  }
  void SetPenColor(TColor color) override {
    Count();
    next_.SetPenColor(color);
  }
  void SetPenWidth(int width) override {
    Count();
    next_.SetPenWidth(width);
  }
  void SetPenStyle(PenStyle style) override {
    Count();
    next_.SetPenStyle(style);
  }
  void MoveTo(int x, int y) override {
    Count();
    next_.MoveTo(x, y);
  }
  void LineTo(int x, int y) override {
    Count();
    next_.LineTo(x, y);
  }
  void TextOut(int x, int y, std::string_view text) override {
    Count();
    next_.TextOut(x, y, text);
  }
  int TextWidth(std::string_view text) override {
    Count();
    return next_.TextWidth(text);
  }
  // A question, not a drawing call: not counted.
  bool DrawsRows(std::int64_t top, std::int64_t bottom) const override {
    return next_.DrawsRows(top, bottom);
  }

 private:
  // Told before the call is passed on, so that what `passed` throws stops the drawing there.
  void Count() {
    if (calls_ != 0 && calls_ % CallsAStep == 0 && passed_) passed_(calls_);
    ++calls_;
  }

  Canvas& next_;
  std::function<void(std::size_t)> passed_;
  std::size_t calls_ = 0;
};

}  // namespace lumo
