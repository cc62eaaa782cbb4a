#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QPainter>

#include "platform/gui/application.h"
#include "platform/gui/canvas.h"

namespace platform {

struct BitmapPixels {
  QImage image;
};

// An image of `area` at a pixel ratio, with a painter that stays open on it.
struct Sheet {
  Sheet(const QRect& area, qreal pixelRatio, Color background);

  QImage image;
  QPainter painter;
};

// Where a Canvas draws. This base measures like the screen and draws nowhere.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual Rect Bounds() const { return {}; }
  virtual int DotsPerInch() const { return kScreenDotsPerInch; }
  // 0 for a surface that keeps vectors.
  virtual qreal PixelRatio() const { return 0; }

  // The painter for one drawing operation, clipped; null when drawing goes nowhere.
  QPainter* Paint();

  std::optional<Rect> Clip() const { return clip_; }
  void SetClip(std::optional<Rect> clip);
  bool OpenPicture(const Rect& area);
  Bitmap ClosePicture();

 protected:
  // Called before each drawing operation that is not for an off-screen picture.
  virtual QPainter* OwnPainter() { return nullptr; }
  // A second clip, which the canvas's user does not see.
  void LimitTo(std::optional<Rect> area);
  void NotePainterChanged() { clipIsStale_ = true; }

 private:
  std::optional<Rect> clip_;
  std::optional<Rect> limit_;
  bool clipIsStale_ = true;
  std::unique_ptr<Sheet> picture_;
};

}  // namespace platform
