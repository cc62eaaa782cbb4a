#pragma once

#include "platform/gui/canvas.h"
#include "setup/resources/pictures.h"

namespace vtdsetup {

// Holds one picture, ready to be drawn at its own size. While it holds none it draws nothing.
class BitmapDC {
 public:
  // Returns whether it holds a picture now.
  bool SelectBitmap(PictureId id);
  void Release() { SelectBitmap(PictureId::None); }
  platform::Size GetSize() const { return size_; }

  void DrawCentered(platform::Canvas& canvas, const platform::Rect& client) const;
  // Covers `area` with those tiles of the grid that has one centred in `client`.
  void DrawTiled(platform::Canvas& canvas, const platform::Rect& client,
                 const platform::Rect& area) const;

 private:
  bool IsLoaded() const { return size_.width > 0 && size_.height > 0; }
  platform::Point CenteredIn(const platform::Rect& client) const;

  platform::Picture picture_;
  platform::Size size_;
};

}  // namespace vtdsetup
