/*
 * Declares models of a given shape and size, with elements named e0, e1 and so on and e0 as the
 * root. DeclareModel asks Content for the content of each element by index, and Content builds its
 * lists with Group, which stops at the element count, so no content names an undeclared element.
 */
#include "model/model_shapes.h"

#include <algorithm>

#include "model/foundation/string.h"

namespace varnolt {
namespace {

constexpr int kBranches = 3;
constexpr int kNamedGroupInterval = 10;

std::string Name(int index) { return "e" + std::to_string(index); }

// The elements from `first` up to, but not including, `end`.
std::string Group(int first, int end, std::string_view connector) {
  StringList names;
  for (int index = first; index < end; ++index) names.emplace_back(Name(index));
  // An empty range makes a leaf that holds text.
  return names.empty() ? "#PCDATA" : "(" + Join(names, connector).Str() + ")";
}

std::string Content(ModelShape shape, int index, int count) {
  switch (shape) {
    case ModelShape::Tree: {
      // Element 1 holds e4, e5 and e6. With 500 elements, e166 holds e499 alone, and e167 would
      // start at 502, so it becomes a leaf.
      const int first = index * kBranches + 1;
      return Group(first, std::min(first + kBranches, count), ", ");
    }
    case ModelShape::Wide: return index == 0 ? Group(1, count, " | ") + "*" : "";
    case ModelShape::Chain: return Group(index + 1, std::min(index + 2, count), ", ");
  }
  return {};
}

AttListDeclaration AttListOf(const std::string& element) {
  return {.elements = {element},
          .attributes = {{"id", StreamCode::DeclaredId, StreamCode::DefaultImplied, "id"},
                         {"role", StreamCode::DeclaredCdata, element, "role"}},
          .title = "Attributes"};
}

}  // namespace

ModelDeclaration DeclareModel(ModelShape shape, int elementCount) {
  ModelDeclaration model = {.name = "Large", .root = Name(0)};
  std::vector<DefinitionDeclaration> elements;
  for (int index = 0; index < elementCount; ++index) {
    const std::string name = Name(index);
    std::string content = Content(shape, index, elementCount);
    if (shape == ModelShape::Tree && index % kNamedGroupInterval == 0) {
      // The group takes over the content before the element's own is replaced by the group's name,
      // so e10 refers to "%e10". Groups go straight into the model and thus stand ahead of all the
      // elements.
      model.definitions.push_back({"%" + name, content});
      content = "%" + name;
    }
    elements.push_back({name, content, "Element " + name, "What it is for."});
    model.attLists.push_back(AttListOf(name));
  }
  if (shape == ModelShape::Chain) std::reverse(elements.begin(), elements.end());
  model.definitions.insert(model.definitions.end(), elements.begin(), elements.end());
  return model;
}

}  // namespace varnolt
