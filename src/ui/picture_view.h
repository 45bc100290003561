#pragma once

#include <QWidget>

#include "render/qimage_canvas.h"

namespace lumo {

// Shows the traffic graph's picture straight from the canvas's image, at its full size, so that
// a scroll area around it scrolls over the whole picture. Shows nothing while there is none.
class PictureView final : public QWidget {
  Q_OBJECT

 public:
  PictureView(const QImageCanvas& canvas, QSize initialSize, QWidget* parent = nullptr);

  // Takes the size of the canvas's picture (when there is one) and repaints.
  void PictureChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImageCanvas& canvas_;
};

}  // namespace lumo
