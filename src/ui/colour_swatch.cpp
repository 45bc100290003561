/*
 * Keeps the swatch as an RGB32 image. SetFillColour repaints the whole image, fill first and frame
 * after, and paintEvent only copies it onto the widget. A click counts only when the left button
 * is both pressed and released over the widget; pressed_ carries the press from one event to the
 * other.
 */
#include "ui/colour_swatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/colour.h"

namespace lumo {

ColourSwatch::ColourSwatch(QSize size, QWidget* parent)
    : QWidget(parent), picture_(size, QImage::Format_RGB32) {
  // Until the first SetFillColour the picture is plain white, with no frame.
  picture_.fill(Qt::white);
  setFixedSize(size);
  setFocusPolicy(Qt::NoFocus);
}

void ColourSwatch::SetFillColour(TColor colour) {
  fillColour_ = colour;
  const QRect whole = picture_.rect();
  picture_.fill(ToQColor(colour));
  // The frame: the outermost rows and columns in black.
  QPainter painter(&picture_);
  painter.fillRect(QRect(0, 0, whole.width(), 1), Qt::black);
  painter.fillRect(QRect(0, whole.height() - 1, whole.width(), 1), Qt::black);
  painter.fillRect(QRect(0, 0, 1, whole.height()), Qt::black);
  painter.fillRect(QRect(whole.width() - 1, 0, 1, whole.height()), Qt::black);
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
  // A press with any other button clears the mark, so a right press and then a left release is no
  // click.
  pressed_ = event->button() == Qt::LeftButton;
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the widget drops the click.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace lumo
