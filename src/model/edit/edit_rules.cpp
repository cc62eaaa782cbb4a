/*
 * Decides whether a node may be inserted at a place in the content tree, and whether a node may
 * take an occurrence, without changing the model. CheckInsertRule turns the target and mode into a
 * Slot, and CheckSlot picks the rule by the category of the slot's parent. Under an element the
 * rules keep one order: content, then exclusions, then inclusions. Where several rules are broken,
 * the first test to fail decides the reason, so moving a test changes what the user is told.
 */
#include "model/edit/edit_rules.h"

#include "model/model.h"

namespace varnolt {
namespace {

using enum NodeCategory;

// The neighbours that an inserted node would have.
struct Slot {
  // Null for a place beside a definition at the top level, which CheckTopLevel judges instead of
  // CheckSlot.
  const ModelNode* parent = nullptr;
  const ModelNode* previous = nullptr;
  const ModelNode* next = nullptr;

  bool HasSiblings() const { return previous || next; }
};

RuleResult Allow() { return RuleResult::Allow(); }
RuleResult Refuse(std::optional<StringId> reason = {}) { return RuleResult::Refuse(reason); }
RuleResult RefuseIf(bool refused, StringId reason) { return refused ? Refuse(reason) : Allow(); }

Slot SlotAt(const ModelNode& target, InsertMode mode) {
  switch (mode) {
    // The node would take the target's own place, so the target is not among its siblings; it
    // becomes its child.
    case InsertMode::Above: return {target.Parent(), target.PrevSibling(), target.NextSibling()};
    case InsertMode::Before: return {target.Parent(), target.PrevSibling(), &target};
    case InsertMode::After: return {target.Parent(), &target, target.NextSibling()};
    case InsertMode::LastChild: break;
  }
  // No siblings are filled in, which holds only because CheckInsertRule has already refused a
  // LastChild target that has children.
  return {&target};
}

// The target is to become the node's only child, so the node must come empty. Terminals and
// declared content pass here and are refused later, when CheckSlot tries the target beneath them.
RuleResult CheckNewParent(const ModelNode& node) {
  if (node.FirstChild()) return Refuse(StringId::PopulatedAsParent);
  switch (node.Category()) {
    case Exception: return Refuse(StringId::ExceptionAsParent);
    case Element: return Refuse(StringId::ElementAsParent);
    case NamedGroup: return Refuse(StringId::NamedGroupAsParent);
    default: return Allow();
  }
}

// A node counts as inside itself, and a null `inner` is inside nothing.
bool IsInside(const ModelNode* inner, const ModelNode& outer) {
  while (inner && inner != &outer) inner = inner->Parent();
  return inner != nullptr;
}

RuleResult CheckTopLevel(const ModelNode& node, InsertMode mode, const Model& model) {
  if (mode == InsertMode::Above) return Refuse(StringId::ParentOfRoot);
  const ElementNode* definition = node.Definition();
  if (!definition) return Refuse(StringId::UnnamedRoot);
  // A top-level node becomes a definition, so its name must not yet be defined in this model.
  return RefuseIf(model.FindDefinition(definition->Name()), StringId::DuplicateRoots);
}

// Declared content and exceptions stand only directly under an element.
RuleResult CheckInConnector(const ModelNode& node) {
  if (node.Category() == DeclaredContent) return Refuse(StringId::DeclaredContentOutsideElement);
  return RefuseIf(node.Category() == Exception, StringId::ExceptionOutsideElement);
}

RuleResult CheckInOccurrence(const Slot& slot, const ModelNode& node) {
  if (slot.HasSiblings()) return Refuse(StringId::OccurrenceHasOneChild);
  if (node.Category() == Terminal) return Refuse(StringId::TerminalInOccurrence);
  if (node.IsOccurrence()) return Refuse(StringId::OccurrenceInOccurrence);
  return CheckInConnector(node);
}

// Only exceptions may follow the content. A previous exception means the node comes too late,
// while any other previous sibling, or a next one that is no exception, is already the content.
RuleResult CheckContent(const Slot& slot) {
  if (slot.previous) {
    return Refuse(slot.previous->Category() == Exception ? StringId::ContentBeforeExceptions
                                                         : StringId::OneContentModel);
  }
  return RefuseIf(slot.next && slot.next->Category() != Exception, StringId::OneContentModel);
}

RuleResult CheckExclusion(const Slot& slot) {
  if (slot.previous) {
    const NodeKind kind = slot.previous->Kind();
    if (ExcludesElements(kind)) return Refuse(StringId::DeclaredContentWithExceptions);
    if (kind == NodeKind::Exclusion) return Refuse(StringId::OneSetOfExclusions);
    return RefuseIf(kind == NodeKind::Inclusion, StringId::ExclusionsBeforeInclusions);
  }
  // With nothing before it, an exclusion may stand alone or directly before an inclusion.
  if (!slot.next || slot.next->Kind() == NodeKind::Inclusion) return Allow();
  switch (slot.next->Category()) {
    case DeclaredContent: return Refuse(StringId::DeclaredContentWithExceptions);
    // An inclusion has returned above, so this exception is an exclusion.
    case Exception: return Refuse(StringId::OneSetOfExclusions);
    default: return Refuse(StringId::ExclusionsAfterContent);
  }
}

// Inclusions come last, so a next sibling of any kind refuses the node; the switch only picks the
// reason.
RuleResult CheckInclusion(const Slot& slot) {
  if (slot.next) {
    if (slot.next->Kind() == NodeKind::Inclusion) return Refuse(StringId::OneSetOfInclusions);
    switch (slot.next->Category()) {
      case DeclaredContent: return Refuse(StringId::DeclaredContentWithExceptions);
      case Exception: return Refuse(StringId::InclusionsAfterExclusions);
      default: return Refuse(StringId::InclusionsAfterContent);
    }
  }
  if (!slot.previous) return Allow();
  const NodeKind kind = slot.previous->Kind();
  if (ExcludesElements(kind)) return Refuse(StringId::DeclaredContentWithExceptions);
  return RefuseIf(kind == NodeKind::Inclusion, StringId::OneSetOfInclusions);
}

RuleResult CheckInElement(const Slot& slot, const ModelNode& node) {
  switch (node.Category()) {
    case Other: return Refuse();
    case Generic: return Allow();
    case Exception:
      return node.Kind() == NodeKind::Exclusion ? CheckExclusion(slot) : CheckInclusion(slot);
    default: return CheckContent(slot);
  }
}

// Another named group never gets this far: see WouldNestNamedGroups.
RuleResult CheckInNamedGroup(const Slot& slot, const ModelNode& node) {
  switch (node.Category()) {
    case Other: return Refuse();
    case Generic: return Allow();
    case DeclaredContent:
    // CheckInConnector refuses both of these categories, each with its own reason, whether or not
    // the group has a child.
    case Exception: return CheckInConnector(node);
    default: return RefuseIf(slot.HasSiblings(), StringId::NamedGroupHasOneChild);
  }
}

RuleResult CheckSlot(const Slot& slot, const ModelNode& node) {
  switch (slot.parent->Category()) {
    case Generic: return Allow();
    case Terminal: return Refuse(StringId::TerminalWithChildren);
    case DeclaredContent: return Refuse(StringId::DeclaredContentWithChildren);
    // Compares with Element alone, so a named group is refused under an exception too.
    case Exception: return RefuseIf(node.Category() != Element, StringId::OnlyElementsInExceptions);
    case Occurrence: return CheckInOccurrence(slot, node);
    case Connector: return CheckInConnector(node);
    case Element: return CheckInElement(slot, node);
    case NamedGroup: return CheckInNamedGroup(slot, node);
    case Other: break;
  }
  return Refuse();
}

bool WouldNestNamedGroups(const Slot& slot, const ModelNode& node) {
  // The node itself is judged by its category and what it brings along by its children, so a
  // connector holding a named group reference is caught as well.
  return IsInNamedGroupDefinition(slot.parent) &&
         (node.Category() == NamedGroup || ContainsNamedGroupReference(node.FirstChild()));
}

RuleResult CheckOccurrenceOfReference(const ModelNode* parent) {
  // An occurrence wraps the reference where it stands, so the parent decides. A definition has no
  // parent and is refused here.
  if (!parent) return Refuse(StringId::RootWithOccurrence);
  switch (parent->Category()) {
    case Exception: return Refuse(StringId::OccurrenceInException);
    case Occurrence:
    case Connector:
    case Element:
    case NamedGroup: return Allow();
    default: return Refuse();
  }
}

}  // namespace

RuleResult CheckInsertRule(const ModelNode* target, const ModelNode* node, InsertMode mode,
                           bool isMove, const Model& model) {
  // Content put into a reference belongs to the definition it names, so the checks go on with that
  // definition. If it has none, the next line refuses.
  if (target && mode == InsertMode::LastChild && target->IsReference()) target = target->Target();
  if (!target || !node) return Refuse();
  // LastChild serves only to fill an empty target. A further child has to be placed Before or
  // After an existing one.
  if (mode == InsertMode::LastChild && target->FirstChild()) {
    return Refuse(StringId::ChildOfPopulated);
  }
  if (mode == InsertMode::Above) {
    if (const RuleResult rule = CheckNewParent(*node); !rule.allowed) return rule;
  }

  const Slot slot = SlotAt(*target, mode);
  if (!slot.parent) return CheckTopLevel(*node, mode, model);
  // Moving a connector to a place after its own child gives a slot whose parent is that connector,
  // and the move would cut it off from the tree. A copy has no such trouble, hence the test of
  // `isMove`.
  if (isMove && !node->Definition() && IsInside(slot.parent, *node)) {
    return Refuse(StringId::MoveIntoItself);
  }
  if (mode == InsertMode::Above) {
    const RuleResult rule = CheckSlot(slot, *node);
    // Two places must be valid: the node in the target's slot, then the target as the node's only
    // child. An occurrence put above another passes under a connector but fails the second check
    // with OccurrenceInOccurrence. Nesting of named groups needs no test on this path, since
    // CheckNewParent let through neither a named group nor a node with children.
    return rule.allowed ? CheckSlot({node}, *target) : rule;
  }
  if (WouldNestNamedGroups(slot, *node)) return Refuse(StringId::NamedGroupsCannotNest);
  return CheckSlot(slot, *node);
}

RuleResult CheckOccurrenceRule(const ModelNode* node, NodeKind kind) {
  if (!node || KindCategory(kind) != Occurrence) return Refuse();
  switch (node->Category()) {
    case Terminal: return Refuse(StringId::TerminalWithOccurrence);
    case DeclaredContent: return Refuse(StringId::DeclaredContentWithOccurrence);
    case Exception: return Refuse(StringId::ExceptionWithOccurrence);
    case Occurrence:
    // These two may change their occurrence wherever they stand, so the parent is not asked.
    case Connector: return Allow();
    case Element:
    case NamedGroup: return CheckOccurrenceOfReference(node->Parent());
    default: return Refuse();
  }
}

}  // namespace varnolt
