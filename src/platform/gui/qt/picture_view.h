/*
 * Paints a picture centred in its widget, scaled to fit with its proportions kept and rasterized
 * for the screen's pixel ratio.
 */
#pragma once

#include <QPainter>
#include <QWidget>

#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/convert.h"

namespace platform {

// Shows a picture, as large as fits.
class PictureView : public QWidget {
 public:
  PictureView(Picture picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override { return ToQt(PictureSize(picture_)); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    // A 200 by 100 picture in a 100 by 100 widget is shown at 100 by 50, from y = 25.
    const QSize shown = sizeHint().scaled(size(), Qt::KeepAspectRatio);
    QPainter(this).drawImage((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                             Rasterize(picture_, shown, devicePixelRatio()));
  }

 private:
  Picture picture_;
};

}  // namespace platform
