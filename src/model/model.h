#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "model/declarations/declaration_lists.h"
#include "model/edit/model_observer.h"
#include "model/edit/undo_journal.h"
#include "model/foundation/ptr_list.h"
#include "model/foundation/string.h"
#include "model/tree/definition_table.h"
#include "model/tree/shadow_node.h"

namespace varnolt {

// What the last paste left out because the model already defines it.
enum class RedefinitionNotice : std::uint8_t {
  None = 0,
  ContentDropped = 1,
  DefinitionRefused = 2
};

// One document: definitions with their content trees, declarations, views and an undo journal.
//
// A name that begins with "%" always means a named group, whichever operation it is given to.
// Unless its comment says otherwise, an edit keeps the content grammar, is recorded for undo,
// tells the views and marks the model modified; a refusal changes nothing.
class Model final : public DeclarationLists {
 public:
  Model();
  ~Model() override;

  // ---- The document

  const String& Name() const override { return name_; }
  void SetName(std::string_view name);
  const StringList& Summary() const { return summary_; }
  void SetSummary(StringList lines) { summary_ = std::move(lines); }
  // Of names; titles never have a case.
  bool IsCaseSensitive() const override { return caseSensitive_; }
  void SetCaseSensitive(bool on) { caseSensitive_ = on; }
  bool IsModified() const { return modified_; }
  // Clearing it also takes the mark off the views' titles.
  void SetModified(bool modified);
  // Empty for a model that has no file.
  const String& Path() const { return path_; }
  void SetPath(String path) { path_ = std::move(path); }
  // Otherwise to a database.
  bool SavesToFile() const { return saveToFile_; }
  void SetSaveToFile(bool on) { saveToFile_ = on; }
  // Makes every definition and declaration editable.
  void ClearReadOnlyMarks();
  // Links each element to the last attribute list that names it. Returns what NotifyViews does.
  bool RelinkElementAttLists();

  UndoJournal& Journal() { return journal_; }
  const UndoJournal& Journal() const { return journal_; }
  void RecordCheckpoint() { journal_.RecordCheckpoint(); }

  // ---- Streaming

  // Whether a stream names the root element, and whether it holds unreachable elements too.
  bool StreamsRootName() const { return streamsRootName_; }
  void SetStreamsRootName(bool on) { streamsRootName_ = on; }
  bool FullOutput() const { return fullOutput_; }
  void SetFullOutput(bool on) { fullOutput_ = on; }

  // ---- Views

  const PtrList<ModelObserver>& Views() const { return views_; }
  void AttachView(ModelObserver& view) { views_.Append(&view); }
  void DetachView(const ModelObserver& view) { views_.Remove(&view); }
  int ViewCount() const { return static_cast<int>(views_.size()); }
  int NextViewNumber() { return ++viewCounter_; }
  // The title of a view that is about to be opened.
  String FormatTitle() const;
  // Returns whether any view was showing the node.
  bool NotifyViews(ModelNode* node, ModelChange change);
  // Off during a bulk edit: views then keep their items in step but do not lay them out.
  bool RelayoutEnabled() const { return relayout_; }
  void SetRelayout(bool on) { relayout_ = on; }
  // Marks the root element and each definition that no other marked one leads to.
  void MarkTopLevelDefinitions();

  // ---- Definitions

  DefinitionTable& Elements() { return elements_; }
  const DefinitionTable& Elements() const { return elements_; }
  DefinitionTable& NamedGroupTable() { return namedGroups_; }
  const DefinitionTable& NamedGroupTable() const { return namedGroups_; }
  // The elements and then the named groups, as they stand now.
  PtrList<ElementNode> Definitions() const;
  ElementNode* FindDefinition(std::string_view name) const;
  bool IsElementReferenced(const ElementNode* definition) const;
  ReferenceCount CountReferences(const ElementNode* definition) const;

  // Always the head of the element table.
  ElementNode* RootElement() const { return root_; }
  String GetRootName() const { return root_ ? root_->Name() : String(); }
  // False when there is no such element. Not recorded, and no view is told.
  bool SetRoot(std::string_view name);

  // Where the next whole-model validation goes on; cleared when that element leaves the model.
  ElementNode* ValidationResumePoint() const { return validationResumePoint_; }
  void SetValidationResumePoint(ElementNode* element) { validationResumePoint_ = element; }

  // Found or new, the definition moves behind those that have content. No view is told.
  ElementNode* FindOrCreateElement(std::string_view name) override;
  ElementNode* FindOrCreateNamedGroup(std::string_view name) { return FindOrCreateElement(name); }

  // ---- Nodes that are in no tree yet

  // Creates an empty definition when the name has none.
  std::unique_ptr<RefNode> MakeReference(std::string_view name);
  std::unique_ptr<RefNode> MakeNamedGroupReference(std::string_view name) {
    return MakeReference(name);
  }
  static std::unique_ptr<ModelNode> NewTerminal(NodeKind kind) { return NewNode(kind); }
  static std::unique_ptr<ModelNode> NewGroup(NodeKind kind) { return NewNode(kind); }
  static std::unique_ptr<ModelNode> NewOccurrence(NodeKind kind) { return NewNode(kind); }

  // ---- Structural edits

  // Returns the node, or null when it is refused (and so deleted).
  ModelNode* InsertRelative(ModelNode* target, std::unique_ptr<ModelNode> node, InsertMode mode);
  // Adds, changes or (for NodeKind::One) removes the indicator that the node has or is.
  bool SetOccurrence(ModelNode* node, NodeKind kind);
  // Its children take its place. A definition must be neither the root nor referenced.
  bool RemoveNode(ModelNode* node);
  bool RemoveSubtree(ModelNode* node);
  // To make a reference, replaces the node and its children by one to `name`, or without a name
  // to the first definition of that kind.
  bool ChangeNodeKind(ModelNode* node, NodeKind kind, std::string_view name = {});
  // Removes an editable reference and the occurrence indicator above it.
  void DeleteReference(ModelNode* node);
  // Removes the references and then the definition; only its content while read-only ones remain.
  void DeleteDefinition(ElementNode* definition);

  // ---- Copying, within this model or from another

  // Inserts copies of the nodes that the items stand for, with the definitions that they need.
  // Returns a tree like `source` that stands for the copies, or null when refused.
  std::unique_ptr<ShadowNode> InsertSubtree(ModelNode* target, const ShadowNode* source,
                                            InsertMode mode);
  RedefinitionNotice RedefinitionLevel() const { return redefinitionNotice_; }
  // Adds the definitions that this model lacks, and fills its empty ones.
  void CopyDefinitionsFrom(const Model& other);
  // Without content, under a title of its own. Null when the name is taken. No view is told.
  ElementNode* CopyDefinition(const ElementNode* definition);

  // ---- Names, titles and references. `node` is a definition or a reference to one. With
  // `checkOnly` the result says whether the change would be accepted.

  bool RenameElement(ModelNode* node, std::string_view name, bool checkOnly = false);
  bool RenameNamedGroup(ModelNode* node, std::string_view name, bool checkOnly = false) {
    return RenameElement(node, name, checkOnly);
  }
  bool RetitleElement(ModelNode* node, std::string_view title, bool checkOnly = false);
  bool RetitleNamedGroup(ModelNode* node, std::string_view title, bool checkOnly = false);
  // After a rename, points the read-only references at a new element of the old name.
  void KeepReadOnlyReferences(ElementNode& definition, std::string_view oldName,
                              std::string_view oldTitle);
  // Creates the definition when it is missing. Refuses the present target's own name.
  bool RetargetElementReference(ModelNode* reference, std::string_view name);
  bool RetargetNamedGroupReference(ModelNode* reference, std::string_view name) {
    return RetargetElementReference(reference, name);
  }

 private:
  friend class ChangeReverser;

  static std::unique_ptr<ModelNode> NewNode(NodeKind kind) {
    return std::make_unique<ModelNode>(kind);
  }
  void MarkModified() override { modified_ = true; }

  DefinitionTable& TableOf(const ElementNode& definition);
  ElementNode* PositionFor(const ElementNode& definition) const;
  undo::DefinitionRemoved TakeDefinition(ElementNode& definition, ElementNode* previous);
  undo::DefinitionAdded RestoreDefinition(undo::DefinitionRemoved removed);

  bool RemoveDefinition(ElementNode& definition);
  bool RemoveGroup(ModelNode& group);
  bool RemoveFrom(Place place, ModelNode& node, bool wholeSubtree);
  bool ReplaceByReference(ModelNode& node, NodeKind kind, std::string_view name);
  bool Retitle(ModelNode& node, std::string_view title, bool checkOnly);
  void Retarget(RefNode& reference, ElementNode* target);
  void Commit(UndoRecord record);

  String name_;
  String path_;
  StringList summary_;
  DefinitionTable elements_;
  DefinitionTable namedGroups_;
  ElementNode* root_ = nullptr;
  ElementNode* validationResumePoint_ = nullptr;
  UndoJournal journal_{*this};
  PtrList<ModelObserver> views_;
  int viewCounter_ = 0;
  RedefinitionNotice redefinitionNotice_ = RedefinitionNotice::None;
  bool caseSensitive_ = true;
  bool modified_ = false;
  bool relayout_ = true;
  bool saveToFile_ = true;
  bool streamsRootName_ = false;
  bool fullOutput_ = false;
};

// Marks the definitions that a stream holds: with `all` or without a root every one, else those
// that the root element leads to.
void MarkOutputDefinitions(Model& model, bool all);

}  // namespace varnolt
