/*
 * Converts points, sizes, rectangles, colours and text between the platform's types and Qt's, with
 * overloads named for the direction. Text is UTF-8 on the platform's side.
 */
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QRect>
#include <QString>

#include "platform/gui/color.h"
#include "platform/gui/geometry.h"

namespace platform {

inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline QSize ToQt(Size size) { return {size.width, size.height}; }
inline QRect ToQt(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
inline QColor ToQt(Color color) { return {color.red, color.green, color.blue}; }
inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline Point FromQt(QPoint point) { return {point.x(), point.y()}; }
inline Size FromQt(QSize size) { return {size.width(), size.height()}; }
// Goes by corner and size, because QRect::right() is left + width - 1: a QRect at 10 with a width
// of 5 reports 14, while Rect::Width() needs 15.
inline Rect FromQt(const QRect& rect) {
  return Rect::At(FromQt(rect.topLeft()), FromQt(rect.size()));
}
inline Color FromQt(const QColor& color) { return Color::FromRgb(color.rgb()); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// Qt takes "[*]" in a window title for a placeholder, unless it is doubled.
inline QString ToWindowTitle(std::string_view title) {
  return ToQt(title).replace("[*]", "[*][*]");
}

}  // namespace platform
