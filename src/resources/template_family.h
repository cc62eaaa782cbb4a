#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/gui/dialog_template.h"
#include "platform/gui/window.h"
#include "resources/dialog_id.h"

namespace varnolt {

// Enters templates among the resources, where they are found by their ids. Each file in
// resources/dialogs/ ends with one, and nothing else needs to know of the file:
//
//   DialogTemplate Summary() { return Dialog(DialogId::Summary, "Summary", Column(...)); }
//   const DialogFamily kFamily{Summary, Model};
//
// The ids of the family's controls go in a header of the same name.
template <typename Template>
class TemplateFamily {
 public:
  using Maker = Template (*)();

  TemplateFamily(std::initializer_list<Maker> makers) { Makers().insert(Makers().end(), makers); }

  static std::optional<Template> Find(platform::Id id) {
    for (const Maker make : Makers()) {
      if (Template made = make(); made.id == id.value) return made;
    }
    return std::nullopt;
  }

 private:
  static std::vector<Maker>& Makers() {
    static std::vector<Maker> makers;
    return makers;
  }
};

struct WindowTemplate {
  int id = 0;
  platform::WindowShape shape;
};

using DialogFamily = TemplateFamily<platform::DialogTemplate>;
using WindowFamily = TemplateFamily<WindowTemplate>;

}  // namespace varnolt
