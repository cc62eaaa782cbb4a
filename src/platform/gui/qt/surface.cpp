/*
 * Supplies the painter for each drawing operation: the surface's own, or that of an off-screen
 * picture while one is open. Clips are kept as plain rectangles and applied in Paint when marked
 * stale, so whatever changes a clip or swaps the painter has to set that mark. OpenPicture starts
 * a Sheet and ClosePicture turns its image into a bitmap.
 */
#include "platform/gui/qt/surface.h"

#include <sys/mman.h>

#include <cstdlib>
#include <utility>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

QRect ClipArea(const Rect& clip) { return clip.IsEmpty() ? QRect() : ToQt(clip); }

// A window's sheet is several megabytes that are all written at once; in large pages the system
// takes far fewer faults to provide them.
QImage BlankImage(QSize size) {
  constexpr QImage::Format kFormat = QImage::Format_RGB32;
  const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
  const std::size_t bytes = static_cast<std::size_t>(bytesPerLine) * size.height();
  if (bytes < kLargePage) return QImage(size, kFormat);
  // aligned_alloc wants a multiple of the alignment: 1920 by 1080 pixels take 8,294,400 bytes and
  // reserve four large pages, 8,388,608.
  const std::size_t reserved = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* memory = std::aligned_alloc(kLargePage, reserved);
  if (!memory) return QImage(size, kFormat);
  madvise(memory, reserved, MADV_HUGEPAGE);
  // QImage does not own memory passed to it; the function frees it when the last copy lets go.
  return QImage(
      static_cast<uchar*>(memory), size.width(), size.height(), bytesPerLine, kFormat,
      [](void* pixels) { std::free(pixels); }, memory);
}

}  // namespace

Sheet::Sheet(const QRect& area, qreal pixelRatio, Color background)
    : image(BlankImage(area.size() * pixelRatio)) {
  image.setDevicePixelRatio(pixelRatio);
  image.fill(ToQt(background));
  painter.begin(&image);
  // Callers draw in the area's own coordinates, so its top left corner must land on the image's
  // origin.
  painter.translate(-area.topLeft());
}

QPainter* Surface::Paint() {
  QPainter* painter = picture_ ? &picture_->painter : OwnPainter();
  if (!painter || !painter->isActive()) return nullptr;
  // The mark is cleared only once a painter is active, so a clip set while there is none is not
  // lost.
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
  // The painter must let go of the image before it is moved out.
  sheet->painter.end();
  clipIsStale_ = true;
  return std::make_shared<BitmapPixels>(BitmapPixels{std::move(sheet->image)});
}

}  // namespace platform
