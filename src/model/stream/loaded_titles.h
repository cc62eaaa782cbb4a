#pragma once

#include <unordered_set>

#include "model/foundation/string.h"

namespace varnolt {

class ElementNode;
class Model;

// Gives definitions the titles that a stream brings. A definition that has only been mentioned so
// far bears its name as a title; such a title gives way, whereas one that was given stays.
class LoadedTitles {
 public:
  explicit LoadedTitles(Model& model);

  // Does nothing when the title is empty or was given to another definition.
  void Give(ElementNode& definition, const String& title);

 private:
  Model& model_;
  std::unordered_set<const ElementNode*> titled_;
};

}  // namespace varnolt
