#include "ui/picture_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace lumo {
namespace {

constexpr int OutlineWidth = 2;

}  // namespace

PictureView::PictureView(const QImageCanvas& canvas, QSize initialSize, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
  resize(initialSize);
}

void PictureView::PictureChanged() {
  if (canvas_.HasPicture() && size() != canvas_.Image().size()) resize(canvas_.Image().size());
  update();
}

void PictureView::SetOutline(std::vector<OutlineFrame> frames) {
  if (frames == outline_) return;
  outline_ = std::move(frames);
  update();
}

void PictureView::paintEvent(QPaintEvent* event) {
  if (!canvas_.HasPicture()) return;
  // Painted from the image itself: a pixmap copy would share its buffer and make the next
  // redraw copy the whole picture.
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), canvas_.Image(), area);
  for (const OutlineFrame& frame : outline_) {
    painter.setPen(QPen(QColor::fromRgb(OutlineColour), OutlineWidth,
                        frame.dashed ? Qt::DashLine : Qt::SolidLine));
    painter.drawRect(frame.area);
  }
}

}  // namespace lumo
