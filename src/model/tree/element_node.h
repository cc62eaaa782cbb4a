#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "model/declarations/att_list.h"
#include "model/foundation/string.h"
#include "model/tree/model_node.h"

namespace varnolt {

class DefinitionTable;

// Which of an element's tags may be left out: a sum of the values below.
using OmitTags = std::uint8_t;
inline constexpr OmitTags kOmitEndTag = 1;
inline constexpr OmitTags kOmitStartTag = 2;

// The flags that new elements get, in every model; at first kOmitEndTag.
OmitTags DefaultOmissions();
void SetDefaultOmissions(OmitTags flags);

inline constexpr char kNamedGroupPrefix = '%';
constexpr bool IsNamedGroupName(std::string_view name) {
  return name.starts_with(kNamedGroupPrefix);
}
constexpr NodeKind DefinitionKindOf(std::string_view name) {
  return IsNamedGroupName(name) ? NodeKind::NamedGroupDef : NodeKind::ElementDef;
}
constexpr std::string_view WithoutGroupPrefix(std::string_view name) {
  return name.substr(IsNamedGroupName(name) ? 1 : 0);
}

// The definition of an element or a named group. Its children are its content.
class ElementNode final : public ModelNode, public AttListUser {
 public:
  // The title starts as the name without its "%".
  explicit ElementNode(std::string_view name = {}, NodeKind kind = NodeKind::ElementDef);

  bool IsNamedGroup() const { return Kind() == NodeKind::NamedGroupDef; }
  bool HasContent() const { return FirstChild() != nullptr; }
  ElementNode* NextDefinition() const { return static_cast<ElementNode*>(NextSibling()); }
  ElementNode* PrevDefinition() const { return static_cast<ElementNode*>(PrevSibling()); }

  // The setters check nothing and record nothing: users' changes go through the Model.
  const String& Name() const override { return name_; }
  void SetName(String name);
  const String& Title() const { return title_; }
  void SetTitle(String title);
  const StringList& Description() const { return description_; }
  void SetDescription(StringList lines) { description_ = std::move(lines); }

  OmitTags OmitTagFlags() const { return omitTags_; }
  // The start tag stays required where the content or a REQUIRED attribute demands it.
  void SetOmitTags(OmitTags flags);

  // Scratch for whoever last walked the tables: top-level trees, definitions to stream, visits.
  bool Mark() const { return mark_; }
  void SetMark(bool mark) { mark_ = mark; }

  // Neither the title nor the attribute list is copied.
  std::unique_ptr<ModelNode> Clone() const override;

 private:
  friend class DefinitionTable;

  void OnLastChildRemoved() override;

  String name_;
  String title_;
  StringList description_;
  DefinitionTable* table_ = nullptr;  // indexes the name and the title
  OmitTags omitTags_ = kOmitStartTag | kOmitEndTag;
  bool mark_ = false;
};

}  // namespace varnolt
