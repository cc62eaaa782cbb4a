/*
 * Loads a picture by its id and draws it once in the middle of a rectangle or repeated over an
 * area, on a grid aligned with the centred copy.
 */
#include "setup/bitmap_dc.h"

namespace vtdsetup {
namespace {

using platform::Point;
using platform::Rect;

// The last grid line at or before `edge`.
int GridLineBefore(int edge, int origin, int pitch) {
  // The remainder is negative when the edge lies before the origin, so it is brought into range
  // first: edge -3, origin 0 and pitch 10 give -10.
  return edge - ((edge - origin) % pitch + pitch) % pitch;
}

}  // namespace

bool BitmapDC::SelectBitmap(PictureId id) {
  picture_ = PictureOf(id);
  size_ = platform::PictureSize(picture_);
  return IsLoaded();
}

Point BitmapDC::CenteredIn(const Rect& client) const {
  return {(client.left + client.right - size_.width) >> 1,
          (client.top + client.bottom - size_.height) >> 1};
}

void BitmapDC::DrawCentered(platform::Canvas& canvas, const Rect& client) const {
  if (IsLoaded()) canvas.DrawPicture(picture_, Rect::At(CenteredIn(client), size_));
}

void BitmapDC::DrawTiled(platform::Canvas& canvas, const Rect& client, const Rect& area) const {
  // An empty size would otherwise mean a division by zero in GridLineBefore.
  if (!IsLoaded()) return;
  const Point origin = CenteredIn(client);
  const int left = GridLineBefore(area.left, origin.x, size_.width);
  const int top = GridLineBefore(area.top, origin.y, size_.height);
  for (int y = top; y < area.bottom; y += size_.height) {
    for (int x = left; x < area.right; x += size_.width) {
      canvas.DrawPicture(picture_, Rect::At({x, y}, size_));
    }
  }
}

}  // namespace vtdsetup
