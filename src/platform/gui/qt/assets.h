#pragma once

#include <QCursor>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>

#include "platform/gui/draw_tools.h"
#include "platform/gui/picture.h"

// Qt's forms of our fonts, pictures and cursors, each made once.

namespace platform {

struct RealFont {
  QFont font;
  QFontMetricsF metrics;
};

const RealFont& Realize(const Font& font, int dotsPerInch);

// Null for no picture.
QImage Rasterize(Picture picture, QSize size, qreal pixelRatio);
void RenderVectors(Picture picture, QPainter& painter, const QRectF& target);
QIcon ToIcon(Picture picture);
QCursor ToCursor(Cursor cursor);

}  // namespace platform
