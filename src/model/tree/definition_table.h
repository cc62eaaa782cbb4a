#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/tree/element_node.h"
#include "model/tree/obj_list.h"

namespace varnolt {

struct ReferenceCount {
  int total = 0;
  int readOnly = 0;  // those among them that cannot be removed
};

// A model's element definitions or its named groups, in the order in which they were placed.
class DefinitionTable final : public ObjList<ElementNode> {
 public:
  // Behind `position`, or at the head when that is not in the table. Refuses a name that the
  // table already has, byte for byte.
  ElementNode* Insert(std::unique_ptr<ElementNode> definition, ElementNode* position) override;
  // Insert for a definition that was in the table before: never refused.
  ElementNode* PutBack(std::unique_ptr<ElementNode> definition, ElementNode* position);
  // Also takes the definition out of its attribute list. An empty name finds nothing.
  std::unique_ptr<ElementNode> RemoveByName(std::string_view name, bool caseSensitive);
  bool Contains(const ElementNode* definition) const override;

  // The first match in table order, or null.
  ElementNode* FindByName(std::string_view name, bool caseSensitive) const;
  ElementNode* FindByTitle(std::string_view title, bool caseSensitive) const;

  // The last of the definitions with content that directly follow the head; else the head.
  ElementNode* EndOfFilledRun() const;

  void SetMarks(bool mark);
  void ClearMarks() { SetMarks(false); }

  // The searches run in pre-order through every definition's content, in table order. A search
  // goes on from a node that is still in the table.
  RefNode* FindFirstReference(const ElementNode* definition) const;
  RefNode* FindNextReference(const RefNode& previous) const;
  // #PCDATA and declared content.
  ModelNode* FindFirstTerminal() const;
  ModelNode* FindNextTerminal(const ModelNode& previous) const;
  std::vector<RefNode*> References(const ElementNode* definition) const;
  ReferenceCount CountReferences(const ElementNode* definition) const;

  // `visit` may remove the reference that it is given.
  template <typename Visitor>
  void ForEachReference(const ElementNode* definition, Visitor visit) const {
    for (RefNode* reference : References(definition)) visit(reference);
  }

 private:
  friend class ElementNode;

  // Definitions by a text of theirs, letter case aside.
  class TextIndex {
   public:
    void Add(std::string_view text, ElementNode* definition);
    void Remove(std::string_view text, ElementNode* definition);
    void Rekey(std::string_view oldText, std::string_view newText, ElementNode* definition);
    std::span<ElementNode* const> Find(std::string_view text) const;

   private:
    std::unordered_map<std::string, std::vector<ElementNode*>> entries_;
  };
  using TextOf = const String& (ElementNode::*)() const;

  ElementNode* Find(const TextIndex& index, TextOf textOf, std::string_view text,
                    bool caseSensitive) const;
  void OnLinked(ElementNode& definition) override;
  void OnUnlinking(ElementNode& definition) override;

  TextIndex names_;
  TextIndex titles_;
  // Every definition behind the head, up to this one, has content. Null when that is not known.
  mutable ElementNode* filledThrough_ = nullptr;
};

}  // namespace varnolt
