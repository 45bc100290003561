#include "ui/picture_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace lumo {

PictureView::PictureView(const QImageCanvas& canvas, QSize initialSize, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
  resize(initialSize);
}

void PictureView::PictureChanged() {
  if (canvas_.HasPicture() && size() != canvas_.Image().size()) resize(canvas_.Image().size());
  update();
}

void PictureView::paintEvent(QPaintEvent* event) {
  if (!canvas_.HasPicture()) return;
  // Painted from the image itself: a pixmap copy would share its buffer and make the next
  // redraw copy the whole picture.
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), canvas_.Image(), area);
}

}  // namespace lumo
