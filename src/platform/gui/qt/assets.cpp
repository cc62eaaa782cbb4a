/*
 * Turns fonts and SVG pictures into Qt objects, and keeps the costly ones in per-connection
 * caches. Picture calls go through FindDrawing, which parses an SVG at its first use. Rasterize
 * then keeps an image for each size and pixel ratio, and the icon and cursor conversions build on
 * those images. Text that does not parse gives an empty result or draws nothing.
 */
#include "platform/gui/qt/assets.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/gui/qt/connection.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr int kPointsPerInch = 72;
// Resizing a window can ask for a picture in ever new sizes.
constexpr std::size_t kMaxRastersPerPicture = 16;

struct Drawing {
  QSvgRenderer renderer;
  std::map<std::tuple<int, int, qreal>, QImage> rasters;
};

using Drawings = std::map<std::pair<const char*, std::size_t>, Drawing>;
using Fonts = std::map<std::tuple<FontFamily, FontStyle, int>, RealFont>;

// The key is the address and length of the text, not its content, so the text must stay in place
// and unchanged. Text that fails to parse keeps its entry and is not parsed again.
Drawing* FindDrawing(Picture picture) {
  const std::string_view svg = picture.svg;
  if (svg.empty()) return nullptr;
  auto [entry, isNew] = PerConnection<Drawings>().try_emplace({svg.data(), svg.size()});
  Drawing& drawing = entry->second;
  if (isNew) drawing.renderer.load(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  return drawing.renderer.isValid() ? &drawing : nullptr;
}

QFont FamilyFont(FontFamily family) {
  const auto named = [](const char* name, QFont::StyleHint fallback) {
    QFont font{QString(name)};
    font.setStyleHint(fallback);
    return font;
  };
  if (family == FontFamily::Fixed) return named("Liberation Mono", QFont::Monospace);
  if (family == FontFamily::Serif) return named("Liberation Serif", QFont::Serif);
  return named("Liberation Sans", QFont::SansSerif);
}

}  // namespace

const RealFont& Realize(const Font& font, int dotsPerInch) {
  // Adding half the divisor rounds to the nearest pixel: 10 points at 300 dots per inch are 3036 /
  // 72, so 42. The floor of 1 is there because Qt rejects a pixel size of 0.
  const int pixels = std::max(1, (font.size * dotsPerInch + kPointsPerInch / 2) / kPointsPerInch);
  auto& fonts = PerConnection<Fonts>();
  const Fonts::key_type key{font.family, font.style, pixels};
  if (const auto found = fonts.find(key); found != fonts.end()) return found->second;

  QFont real = FamilyFont(font.family);
  real.setPixelSize(pixels);
  real.setBold(font.style == FontStyle::Bold || font.style == FontStyle::BoldItalic);
  real.setItalic(font.style == FontStyle::Italic || font.style == FontStyle::BoldItalic);
  // Keeps a text's width the same at every pixel ratio.
  real.setHintingPreference(QFont::PreferVerticalHinting);
  real.setStyleStrategy(QFont::NoSubpixelAntialias);
  return fonts.emplace(key, RealFont{real, QFontMetricsF(real)}).first->second;
}

Size PictureSize(Picture picture) {
  const Drawing* drawing = FindDrawing(picture);
  return drawing ? FromQt(drawing->renderer.defaultSize()) : Size{};
}

QImage Rasterize(Picture picture, QSize size, qreal pixelRatio) {
  Drawing* drawing = FindDrawing(picture);
  if (!drawing || size.isEmpty()) return {};
  // The test comes before the lookup, so up to 17 images can be held, and the next call drops them
  // all, even if it asks for one of them.
  if (drawing->rasters.size() > kMaxRastersPerPicture) drawing->rasters.clear();
  QImage& image = drawing->rasters[{size.width(), size.height(), pixelRatio}];
  if (image.isNull()) {
    image = QImage(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing->renderer.render(&painter, image.rect());
    painter.end();
    // Set only after painting: with the ratio in place, the painter would scale its coordinates,
    // and a rect in real pixels would overrun the image.
    image.setDevicePixelRatio(pixelRatio);
  }
  return image;
}

void RenderVectors(Picture picture, QPainter& painter, const QRectF& target) {
  if (Drawing* drawing = FindDrawing(picture)) drawing->renderer.render(&painter, target);
}

QIcon ToIcon(Picture picture) {
  QIcon icon;
  if (!FindDrawing(picture)) return icon;
  for (const int side : {16, 32, 64}) {
    // A picture of 48 by 24 gives 16 by 8, 32 by 16 and 64 by 32.
    const QSize size = ToQt(PictureSize(picture)).scaled(side, side, Qt::KeepAspectRatio);
    icon.addPixmap(QPixmap::fromImage(Rasterize(picture, size, 1)));
  }
  return icon;
}

QCursor ToCursor(Cursor cursor) {
  const QSize size = ToQt(PictureSize(cursor.picture));
  const QImage image = Rasterize(cursor.picture, size, qGuiApp->devicePixelRatio());
  if (image.isNull()) return Qt::ArrowCursor;
  return QCursor(QPixmap::fromImage(image), cursor.hotSpot.x, cursor.hotSpot.y);
}

}  // namespace platform
