#include "platform/gui/qt/surface.h"

#include <utility>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

QRect ClipArea(const Rect& clip) { return clip.IsEmpty() ? QRect() : ToQt(clip); }

}  // namespace

Sheet::Sheet(const QRect& area, qreal pixelRatio, Color background)
    : image(area.size() * pixelRatio, QImage::Format_RGB32) {
  image.setDevicePixelRatio(pixelRatio);
  image.fill(ToQt(background));
  painter.begin(&image);
  painter.translate(-area.topLeft());
}

QPainter* Surface::Paint() {
  QPainter* painter = picture_ ? &picture_->painter : OwnPainter();
  if (!painter || !painter->isActive()) return nullptr;
  if (std::exchange(clipIsStale_, false)) {
    if (clip_ && limit_) {
      painter->setClipRect(ClipArea(*clip_) & ClipArea(*limit_));
    } else if (clip_ || limit_) {
      painter->setClipRect(ClipArea(clip_ ? *clip_ : *limit_));
    } else {
      painter->setClipping(false);
    }
  }
  return painter;
}

void Surface::SetClip(std::optional<Rect> clip) {
  if (std::exchange(clip_, clip) != clip) clipIsStale_ = true;
}

void Surface::LimitTo(std::optional<Rect> area) {
  limit_ = area;
  clipIsStale_ = true;
}

bool Surface::OpenPicture(const Rect& area) {
  if (picture_ || area.IsEmpty() || PixelRatio() == 0) return false;
  picture_ = std::make_unique<Sheet>(ToQt(area), PixelRatio(), kWhite);
  clipIsStale_ = true;
  return true;
}

Bitmap Surface::ClosePicture() {
  if (!picture_) return nullptr;
  const std::unique_ptr<Sheet> sheet = std::move(picture_);
  sheet->painter.end();
  clipIsStale_ = true;
  return std::make_shared<BitmapPixels>(BitmapPixels{std::move(sheet->image)});
}

}  // namespace platform
