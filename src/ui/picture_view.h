#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "render/qimage_canvas.h"

namespace lumo {

// A frame the view draws over the picture, in picture pixels: around a leg of a train the planner
// asked to see. Dashed for the other train of a pair.
struct OutlineFrame {
  QRect area;
  bool dashed = false;
  bool operator==(const OutlineFrame&) const = default;
};

// Shows the traffic graph's picture straight from the canvas's image, at its full size, so that
// a scroll area around it scrolls over the whole picture. Shows nothing while there is none.
// Rows of a redraw in part are drawn when they come into view, and the others step by step while
// the window has nothing else to do.
// Frames of an outline are painted over the picture on the screen only: the canvas's image, and
// so every file made from it, never holds them.
class PictureView final : public QWidget {
  Q_OBJECT

 public:
  PictureView(const QImageCanvas& canvas, QSize initialSize, QWidget* parent = nullptr);

  // Takes the size of the canvas's picture (when there is one) and repaints.
  void PictureChanged();

  void SetOutline(std::vector<OutlineFrame> frames);
  void ClearOutline() { SetOutline({}); }
  const std::vector<OutlineFrame>& Outline() const { return outline_; }

  // The colour of the outline: magenta, which none of the graph's grid lines, labels and background
  // has.
  static constexpr QRgb OutlineColour = 0xFFFF00FF;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawPendingStep();

  const QImageCanvas& canvas_;
  QTimer* pendingRows_;
  std::vector<OutlineFrame> outline_;
};

}  // namespace lumo
