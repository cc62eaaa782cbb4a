#include "model/tree/definition_table.h"

namespace varnolt {
namespace {

// The first node from `start` on that `matches`, going on through the following definitions.
template <typename Predicate>
ModelNode* Search(ModelNode* start, Predicate matches) {
  ModelNode* node = start;
  while (node && !matches(*node)) node = node->NextWithin(nullptr);
  return node;
}

RefNode* SearchReference(ModelNode* start, const ElementNode* definition) {
  ModelNode* found = Search(start, [&](const ModelNode& node) {
    return node.IsReference() && node.Target() == definition;
  });
  return found ? found->AsReference() : nullptr;
}

bool IsTerminal(const ModelNode& node) {
  return node.Category() == NodeCategory::Terminal ||
         node.Category() == NodeCategory::DeclaredContent;
}

}  // namespace

ElementNode* DefinitionTable::Insert(std::unique_ptr<ElementNode> definition,
                                     ElementNode* position) {
  if (!definition || FindByName(definition->Name(), true)) return nullptr;
  return PutBack(std::move(definition), position);
}

ElementNode* DefinitionTable::PutBack(std::unique_ptr<ElementNode> definition,
                                      ElementNode* position) {
  return Link(std::move(definition), Contains(position) ? position : nullptr);
}

std::unique_ptr<ElementNode> DefinitionTable::RemoveByName(std::string_view name,
                                                           bool caseSensitive) {
  ElementNode* definition = name.empty() ? nullptr : FindByName(name, caseSensitive);
  if (definition) definition->LeaveAttLists();
  return Remove(definition);
}

bool DefinitionTable::Contains(const ElementNode* definition) const {
  return definition && definition->table_ == this;
}

ElementNode* DefinitionTable::FindByName(std::string_view name, bool caseSensitive) const {
  return Find(names_, &ElementNode::Name, name, caseSensitive);
}

ElementNode* DefinitionTable::FindByTitle(std::string_view title, bool caseSensitive) const {
  return Find(titles_, &ElementNode::Title, title, caseSensitive);
}

ElementNode* DefinitionTable::Find(const TextIndex& index, TextOf textOf, std::string_view text,
                                   bool caseSensitive) const {
  const auto matches = [&](const ElementNode* definition) {
    return (definition->*textOf)().Equals(text, caseSensitive);
  };
  ElementNode* found = nullptr;
  for (ElementNode* candidate : index.Find(text)) {
    if (!matches(candidate)) continue;
    if (found) {
      // The index knows no order, so the table has to break the tie.
      found = Head();
      while (!matches(found)) found = found->NextDefinition();
      break;
    }
    found = candidate;
  }
  return found;
}

ElementNode* DefinitionTable::EndOfFilledRun() const {
  if (IsEmpty()) return nullptr;
  if (!filledThrough_) filledThrough_ = Head();
  for (ElementNode* next = After(*filledThrough_); next && next->HasContent();
       next = After(*next)) {
    filledThrough_ = next;
  }
  return filledThrough_;
}

void DefinitionTable::SetMarks(bool mark) {
  for (ElementNode* definition : *this) definition->SetMark(mark);
}

RefNode* DefinitionTable::FindFirstReference(const ElementNode* definition) const {
  return SearchReference(Head(), definition);
}

RefNode* DefinitionTable::FindNextReference(const RefNode& previous) const {
  return SearchReference(previous.PreorderNextSkipChildren(), previous.Target());
}

ModelNode* DefinitionTable::FindFirstTerminal() const { return Search(Head(), IsTerminal); }

ModelNode* DefinitionTable::FindNextTerminal(const ModelNode& previous) const {
  return Search(previous.PreorderNextSkipChildren(), IsTerminal);
}

std::vector<RefNode*> DefinitionTable::References(const ElementNode* definition) const {
  std::vector<RefNode*> references;
  for (RefNode* reference = FindFirstReference(definition); reference;
       reference = FindNextReference(*reference)) {
    references.push_back(reference);
  }
  return references;
}

ReferenceCount DefinitionTable::CountReferences(const ElementNode* definition) const {
  ReferenceCount count;
  for (const RefNode* reference : References(definition)) {
    ++count.total;
    if (IsNodeLocked(GetReadOnlyState(reference))) ++count.readOnly;
  }
  return count;
}

void DefinitionTable::OnLinked(ElementNode& definition) {
  definition.table_ = this;
  names_.Add(definition.Name(), &definition);
  titles_.Add(definition.Title(), &definition);

  // A new head pushes the old one into the run.
  const ElementNode* newcomer = &definition == Head() ? After(definition) : &definition;
  if (newcomer && !newcomer->HasContent() && Before(*newcomer) != filledThrough_) {
    filledThrough_ = nullptr;
  }
}

void DefinitionTable::OnUnlinking(ElementNode& definition) {
  definition.table_ = nullptr;
  names_.Remove(definition.Name(), &definition);
  titles_.Remove(definition.Title(), &definition);
  if (&definition == filledThrough_) filledThrough_ = Before(definition);
}

void DefinitionTable::TextIndex::Add(std::string_view text, ElementNode* definition) {
  entries_[FoldCase(text)].push_back(definition);
}

void DefinitionTable::TextIndex::Remove(std::string_view text, ElementNode* definition) {
  const auto entry = entries_.find(FoldCase(text));
  std::erase(entry->second, definition);
  if (entry->second.empty()) entries_.erase(entry);
}

void DefinitionTable::TextIndex::Rekey(std::string_view oldText, std::string_view newText,
                                       ElementNode* definition) {
  Remove(oldText, definition);
  Add(newText, definition);
}

std::span<ElementNode* const> DefinitionTable::TextIndex::Find(std::string_view text) const {
  const auto entry = entries_.find(FoldCase(text));
  if (entry == entries_.end()) return {};
  return entry->second;
}

}  // namespace varnolt
