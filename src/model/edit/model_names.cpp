// Renaming and retitling definitions, and pointing references elsewhere.

#include "model/model.h"

namespace varnolt {
namespace {

constexpr std::size_t kMaxTitleLength = 64;

String ReadOnlyTitle(std::string_view title) {
  const String suffix = LoadResourceString(StringId::ReadOnlySuffix);
  const bool fits = title.size() + suffix.Length() <= kMaxTitleLength;
  return String(fits ? title : CutText(title, kMaxTitleLength - 1 - suffix.Length())) + suffix;
}

NodeCategory CategoryOfName(std::string_view name) { return KindCategory(DefinitionKindOf(name)); }

// The definition that `node` is or refers to, if the node is of that category.
ElementNode* DefinitionOf(ModelNode* node, NodeCategory category) {
  return node && node->Category() == category ? node->Definition() : nullptr;
}

}  // namespace

bool Model::RenameElement(ModelNode* node, std::string_view name, bool checkOnly) {
  ElementNode* definition = DefinitionOf(node, CategoryOfName(name));
  if (!definition || name.empty()) return false;
  if (const ElementNode* bearer = FindDefinition(name); bearer && bearer != node) return false;

  if (!checkOnly) {
    String newName = name;  // `name` may be a view of the old one
    const String oldName = definition->Name();
    const UndoGroup group(journal_);
    definition->SetName(std::move(newName));
    Commit(undo::Renamed{definition, oldName});
    KeepReadOnlyReferences(*definition, oldName, definition->Title());
  }
  NotifyViews(node, ModelChange::SubtreeChanged);
  return true;
}

void Model::KeepReadOnlyReferences(ElementNode& definition, std::string_view oldName,
                                   std::string_view oldTitle) {
  if (definition.IsNamedGroup() || definition.Name().Equals(oldName, caseSensitive_)) return;
  const UndoGroup group(journal_);
  ElementNode* keeper = nullptr;
  for (RefNode* reference : elements_.References(&definition)) {
    if (GetReadOnlyState(reference) == ReadOnlyState::Editable) continue;
    if (!keeper) {
      keeper = FindOrCreateElement(oldName);
      keeper->SetTitle(ReadOnlyTitle(oldTitle));
    }
    Retarget(*reference, keeper);
  }
}

bool Model::RetitleElement(ModelNode* node, std::string_view title, bool checkOnly) {
  return DefinitionOf(node, NodeCategory::Element) && Retitle(*node, title, checkOnly);
}

bool Model::RetitleNamedGroup(ModelNode* node, std::string_view title, bool checkOnly) {
  return !title.empty() && DefinitionOf(node, NodeCategory::NamedGroup) &&
         Retitle(*node, title, checkOnly);
}

bool Model::Retitle(ModelNode& node, std::string_view title, bool checkOnly) {
  ElementNode& definition = *node.Definition();
  const ElementNode* bearer = TableOf(definition).FindByTitle(title, false);
  if (bearer && bearer != &node) return false;
  if (!checkOnly) {
    undo::Retitled change{&definition, definition.Title()};
    definition.SetTitle(title);
    Commit(std::move(change));
  }
  NotifyViews(&node, ModelChange::SubtreeChanged);
  return true;
}

bool Model::RetargetElementReference(ModelNode* reference, std::string_view name) {
  if (!reference || !reference->IsReference() || name.empty()) return false;
  if (reference->Category() != CategoryOfName(name)) return false;
  if (reference->Target() && reference->Target()->Name() == name) return false;
  const UndoGroup group(journal_);
  Retarget(*reference->AsReference(), FindOrCreateElement(name));
  return true;
}

void Model::Retarget(RefNode& reference, ElementNode* target) {
  Commit(undo::Retargeted{&reference, reference.Target()});
  reference.SetTarget(target);
  NotifyViews(&reference, ModelChange::Retargeted);
}

}  // namespace varnolt
