#pragma once

#include "platform/gui/picture.h"

namespace vtdsetup {

enum class PictureId { None = 0, ProgramIcon = 2, BackgroundTile = 4800, Centerpiece = 4801 };

// No picture for an id that has none.
platform::Picture PictureOf(PictureId id);

}  // namespace vtdsetup
