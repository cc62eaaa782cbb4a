/*
 * Finds a picture in a table built in from pictures.inc, by a name fixed for each id.
 */
#include "setup/resources/pictures.h"

#include <map>

namespace vtdsetup {

platform::Picture PictureOf(PictureId id) {
  // Built once, on the first call; at() throws if pictures.inc lacks one of the names below.
  static const std::map<std::string_view, std::string_view> kFiles = {
#include "pictures.inc"
  };
  switch (id) {
    case PictureId::ProgramIcon: return kFiles.at("icon");
    case PictureId::BackgroundTile: return kFiles.at("tile");
    case PictureId::Centerpiece: return kFiles.at("centerpiece");
    case PictureId::None: break;
  }
  return {};
}

}  // namespace vtdsetup
