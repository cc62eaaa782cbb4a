#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "framework/bindings.h"
#include "model/tree/model_node.h"
#include "resources/dialogs/elements.h"

namespace varnolt {

struct KindButton {
  int id;
  NodeKind kind;
};

inline constexpr std::array<KindButton, 4> kOccurrenceButtons{{
    {kind_item::kOne, NodeKind::One},
    {kind_item::kZeroOrOne, NodeKind::ZeroOrOne},
    {kind_item::kOneOrMore, NodeKind::OneOrMore},
    {kind_item::kZeroOrMore, NodeKind::ZeroOrMore},
}};

inline constexpr std::array<KindButton, 3> kConnectorButtons{{
    {kind_item::kOrdered, NodeKind::Ordered},
    {kind_item::kUnordered, NodeKind::Unordered},
    {kind_item::kSelection, NodeKind::Selection},
}};

inline constexpr std::array<KindButton, 5> kTerminalButtons{{
    {kind_item::kPcdata, NodeKind::PCData},
    {kind_item::kCdata, NodeKind::CData},
    {kind_item::kAny, NodeKind::Any},
    {kind_item::kRcdata, NodeKind::RCData},
    {kind_item::kEmpty, NodeKind::Empty},
}};

// The Choose dialogs treat a node and the occurrence indicator over it as one. `node` is the upper.
inline NodeKind OccurrenceOf(const ModelNode& node) {
  return node.IsOccurrence() ? node.Kind() : NodeKind::One;
}
inline ModelNode& SkipOccurrence(ModelNode& node) {
  return node.IsOccurrence() && node.FirstChild() ? *node.FirstChild() : node;
}

// A dialog's radio buttons that choose among kinds of node.
class KindRadios {
 public:
  KindRadios(ValueList& values, std::span<const KindButton> buttons, NodeKind initial);

  NodeKind Chosen() const { return static_cast<NodeKind>(kind_.Value()); }
  // False while the initial kind, which no button stands for, has not been replaced.
  bool HasChoice() const;

 private:
  IntValue kind_;
  std::vector<std::unique_ptr<ButtonBinding>> bindings_;
};

}  // namespace varnolt
