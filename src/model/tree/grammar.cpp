/*
 * Checks content trees by recursive descent: Match picks the rule for a production, the rules call
 * one another down the tree, and the first offending node comes straight back up. Null therefore
 * means success throughout, so a negated Match reads as "it matched". MatchProduction builds a
 * fresh matcher for each call, since a match leaves state behind. TreeConforms and KindFits apply
 * it leniently to the whole tree around a node.
 */
#include "model/tree/grammar.h"

#include "model/tree/element_node.h"

namespace varnolt {
namespace {

// One function for each production. Each returns the offending node, or null.
class Grammar {
 public:
  explicit Grammar(bool lenient) : lenient_(lenient) {}

  const ModelNode* Match(NodeKind production, const ModelNode& node) {
    switch (production) {
      case NodeKind::ZeroOrOne: return Occurrence(node);
      case NodeKind::Ordered: return Token(node);
      case NodeKind::ElementRef:
      case NodeKind::NamedGroupRef: return Reference(production, node);
      case NodeKind::ElementDef: return Element(node);
      case NodeKind::NamedGroupDef: return NamedGroup(node);
      case NodeKind::CData: return Leaf(ExcludesElements(node.Kind()), node);
      case NodeKind::PCData: return Leaf(Is(NodeKind::PCData, node), node);
      case NodeKind::Any: return Leaf(node.Kind() == NodeKind::Any, node);
      case NodeKind::Exclusion: return Exceptions(production, node);
      case NodeKind::Inclusion: return Inclusions(node);
      default: return &node;
    }
  }

 private:
  // In a lenient match a generic group passes for a connector, an occurrence, a reference or an
  // exception.
  bool IsWildcard(const ModelNode& node) const {
    return lenient_ && node.Kind() == NodeKind::Generic;
  }
  bool Is(NodeKind kind, const ModelNode& node) const {
    return node.Kind() == kind || IsWildcard(node);
  }
  const ModelNode* Childless(const ModelNode& node) const { return lenient_ ? nullptr : &node; }

  // A leaf of the right kind must have no children, so its first child is the offender.
  static const ModelNode* Leaf(bool kindFits, const ModelNode& node) {
    return kindFits ? node.FirstChild() : &node;
  }

  const ModelNode* Children(NodeKind production, const ModelNode& node) {
    if (!node.FirstChild()) return Childless(node);
    for (const ModelNode* child : node.Children()) {
      if (const ModelNode* offender = Match(production, *child)) return offender;
    }
    return nullptr;
  }

  const ModelNode* Occurrence(const ModelNode& node) {
    const bool isIndicator = node.IsOccurrence() && node.Kind() != NodeKind::One;
    if (!(isIndicator || IsWildcard(node)) || node.NthChild(2)) return &node;
    return Children(NodeKind::Ordered, node);
  }

  const ModelNode* Token(const ModelNode& node) {
    if (node.Kind() == NodeKind::PCData) return node.FirstChild();
    if (node.Kind() == NodeKind::NamedGroupRef && insideNamedGroup_) return &node;
    if (node.IsReference()) return Reference(node.Kind(), node);
    if (node.IsOccurrence()) return Occurrence(node);
    const bool isGroup = node.Category() == NodeCategory::Connector || IsWildcard(node);
    return isGroup ? Children(NodeKind::Ordered, node) : &node;
  }

  // The target is checked from outside and never descended into, so definitions that refer to
  // themselves cannot make the match loop. In a strict match, a target without content makes the
  // reference the offender.
  const ModelNode* Reference(NodeKind kind, const ModelNode& node) const {
    if (!Is(kind, node)) return &node;
    const ModelNode* target = node.FirstChild();
    if (!target) return Childless(node);
    const NodeKind wanted =
        kind == NodeKind::ElementRef ? NodeKind::ElementDef : NodeKind::NamedGroupDef;
    const ModelNode* neighbour = target->NextSibling();
    if (target->Kind() != wanted || (neighbour && neighbour->Kind() != wanted)) return &node;
    return target->FirstChild() ? nullptr : Childless(node);
  }

  const ModelNode* Exceptions(NodeKind kind, const ModelNode& node) {
    return Is(kind, node) ? Children(NodeKind::ElementRef, node) : &node;
  }

  const ModelNode* Inclusions(const ModelNode& node) {
    const ModelNode* offender = Exceptions(NodeKind::Inclusion, node);
    return offender ? offender : node.NextSibling();
  }

  // What may follow an element's content: exclusions, then inclusions.
  const ModelNode* ExceptionRun(const ModelNode* first) {
    if (!first) return nullptr;
    // A run that does not open with an exclusion must be one inclusion and nothing more.
    // Inclusion, exclusion reports the inclusion; exclusion, inclusion, exclusion reports the last
    // one.
    if (Exceptions(NodeKind::Exclusion, *first)) return Inclusions(*first) ? first : nullptr;
    return first->NextSibling() ? Inclusions(*first->NextSibling()) : nullptr;
  }

  const ModelNode* Element(const ModelNode& node) {
    if (node.Kind() != NodeKind::ElementDef) return NamedGroup(node);
    const ModelNode* content = node.FirstChild();
    if (!content) return Childless(node);
    // Content that excludes elements must stand alone, so whatever follows it is the offender.
    if (!Match(NodeKind::CData, *content)) return content->NextSibling();
    if (content->Category() == NodeCategory::Exception) return ExceptionRun(content);
    const ModelNode* offender = Match(NodeKind::Any, *content) ? Token(*content) : nullptr;
    return offender ? offender : ExceptionRun(content->NextSibling());
  }

  const ModelNode* NamedGroup(const ModelNode& node) {
    if (node.Kind() != NodeKind::NamedGroupDef) return &node;
    if (const ModelNode* second = node.NthChild(2)) return second;
    // Set before the children are matched, as Token reads it to refuse references to named groups.
    // It needs no reset, because a match enters at most one definition.
    insideNamedGroup_ = true;
    return Children(NodeKind::Ordered, node);
  }

  bool lenient_;
  bool insideNamedGroup_ = false;
};

}  // namespace

const ModelNode* MatchProduction(NodeKind production, bool lenient, const ModelNode* node) {
  return node ? Grammar(lenient).Match(production, *node) : nullptr;
}

bool TreeConforms(const ModelNode& node) {
  const ModelNode* top = node.Top();
  // Element hands a named group on to its own rule, so ElementDef covers both kinds of definition.
  // A detached piece is matched as a token.
  return !MatchProduction(top->IsDefinition() ? NodeKind::ElementDef : NodeKind::Ordered, true,
                          top);
}

bool KindFits(ModelNode& node, NodeKind kind) {
  RefNode* reference = node.AsReference();
  ElementNode* target = node.Target();
  const NodeKind oldKind = node.Kind();
  // The target sits in the first-child place, where the trial kind would take it for content.
  // Putting it back through SetTarget also marks it.
  if (reference) reference->SetTarget(nullptr);
  node.SetKind(kind);
  const bool fits = TreeConforms(node);
  node.SetKind(oldKind);
  if (reference) reference->SetTarget(target);
  return fits;
}

}  // namespace varnolt
