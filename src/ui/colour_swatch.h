#pragma once

#include <QImage>
#include <QWidget>

#include "model/records.h"

namespace lumo {

// A small picture with its own surface: the fill colour inside a 1-pixel black frame. A click on
// it is reported by clicked().
class ColourSwatch final : public QWidget {
  Q_OBJECT

 public:
  explicit ColourSwatch(QSize size, QWidget* parent = nullptr);

  TColor FillColour() const { return fillColour_; }
  // Sets the fill colour and paints the swatch with it.
  void SetFillColour(TColor colour);
  const QImage& Picture() const { return picture_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  TColor fillColour_ = 0;
  bool pressed_ = false;
};

}  // namespace lumo
