#include "ui/picture_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace lumo {
namespace {

constexpr int OutlineWidth = 2;

}  // namespace

PictureView::PictureView(const QImageCanvas& canvas, QSize initialSize, QWidget* parent)
    : QWidget(parent), canvas_(canvas), pendingRows_(new QTimer(this)) {
  resize(initialSize);
  // Each step when the events that came meanwhile have been handled.
  pendingRows_->setSingleShot(true);
  pendingRows_->setInterval(0);
  connect(pendingRows_, &QTimer::timeout, this, &PictureView::DrawPendingStep);
}

void PictureView::PictureChanged() {
  if (canvas_.HasPicture() && size() != canvas_.PictureSize()) resize(canvas_.PictureSize());
  update();
  if (canvas_.Pending()) pendingRows_->start();
}

void PictureView::DrawPendingStep() {
  canvas_.DrawPendingRows();
  if (canvas_.Pending()) pendingRows_->start();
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
  painter.drawImage(area.topLeft(), canvas_.ImageOfRows(area.top(), area.bottom() + 1), area);
  for (const OutlineFrame& frame : outline_) {
    painter.setPen(QPen(QColor::fromRgb(OutlineColour), OutlineWidth,
                        frame.dashed ? Qt::DashLine : Qt::SolidLine));
    painter.drawRect(frame.area);
  }
}

}  // namespace lumo
