#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "model/declarations/attribute.h"
#include "model/stream/content_stack.h"
#include "model/stream/loaded_titles.h"
#include "model/stream/message_ends.h"
#include "model/stream/text_block.h"
#include "model/tree/element_node.h"

namespace varnolt {

class DataType;
class Entity;
class Model;

struct BuilderOptions {
  // When false, what an external insertion supplies between declarations is skipped, and the
  // insertion joins the model's ordered insertions instead.
  bool keepInsertedDeclarations = true;
  // When false, named groups with neither content nor references are deleted at the end.
  bool keepEmptyNamedGroups = false;
  // Receives the content of a stream that holds a bare subtree. Without it, content outside a
  // definition is an error.
  std::unique_ptr<ModelNode>* result = nullptr;
  // The one name outside the rules that the root element may bear, as the clipboard's carrier
  // does.
  std::string_view exemptName;
  // The case setting under which the attributes of one list, and the values of one attribute, must
  // differ: the model's own unless given. A carrier keeps names as they came, and is given the
  // setting of the model that is to take what it carries.
  std::optional<bool> caseSensitive;
};

// Fills a model, whose undo journal the caller has suspended, from a stream that may come from
// anywhere. A message that is out of place is refused, and so is the end of a stream that leaves
// something unfinished; the model is sound whatever happens. Unknown codes are ignored.
//
// Each text must be UTF-8 as the program writes it, each name must pass the rule by which the
// dialogs take that kind of name, and each attribute the rules of the Attribute dialog; what does
// not is refused.
class ModelBuilder : public MessageSink {
 public:
  // Longer than any name that the program makes. Find/Replace gives elements names of up to 80
  // characters, and the line of a substitution's data attributes holds up to 256, so one of them
  // may be named with 254.
  static constexpr std::size_t kLongestName = 255;

  explicit ModelBuilder(Model& model, BuilderOptions options = {});

  bool PutMessage(Message& message) override;

 private:
  struct OpenDefinition {
    OmitTags omitTags = DefaultOmissions();
    bool inContent = false;
    ElementNode* named = nullptr;  // the last definition that it gave a name to
    std::size_t size = 0;          // in words, roughly
  };
  // A null Entity stands for a second declaration of a name, which is read into nothing.
  using OpenDeclaration =
      std::variant<std::monostate, OpenDefinition, AttList*, DataType*, Entity*>;

  bool IsAllowedName(const Message& message, const String& name) const;
  // Each of these returns whether the message was accepted.
  bool Take(const Message& message, const String& text);
  bool TakeDescription(StreamCode code, const String& text);
  bool TakeRootName(const String& name);
  bool EndHeader();
  bool BeginInsertion(const String& name);
  bool EndInsertion(const String& name);
  bool Open(OpenDeclaration declaration);
  bool Close();

  // model_builder_definitions.cpp
  static bool IsContentCode(StreamCode code);
  bool TakeContent(const Message& message, const String& text);
  bool BeginContent(std::optional<std::uint32_t> omitTags);
  void PushMarker(NodeKind kind, const String& name);
  bool NameDefinition(const String& name);
  bool DefineFirst(OpenDefinition& open, const String& name);
  bool DefineAnother(OpenDefinition& open, const String& name);
  bool EndDefinition();

  // model_builder_declarations.cpp
  static bool IsAttributePart(StreamCode code);
  bool TakeAttributePart(StreamCode code, const String& text);
  bool BeginAttribute(const String& name);
  bool EndAttribute();
  bool AddListElement(const String& name);
  bool AddListDataType(const String& name);
  bool EndAttList();
  bool BeginDataType(const String& name);
  bool SetDataTypeId(StreamCode code, const String& text);
  bool EndDataType();
  bool BeginEntity(const String& name, bool parameter);
  static bool IsEntityPart(StreamCode code);
  bool TakeEntityPart(StreamCode code, const String& text);
  bool EndEntity();

  // model_builder_finish.cpp
  bool FinishModel();
  void FoldSubstitutionsIntoGroups();

  // Null unless a declaration of that kind is open.
  template <typename Record>
  Record* Current() const {
    Record* const* record = std::get_if<Record*>(&open_);
    return record ? *record : nullptr;
  }
  OpenDefinition* CurrentDefinition() { return std::get_if<OpenDefinition>(&open_); }
  bool InDeclaration() const { return !std::holds_alternative<std::monostate>(open_); }

  Model& model_;
  BuilderOptions options_;
  OpenDeclaration open_;
  std::unique_ptr<Attribute> attribute_;
  bool attributeHasWideValue_ = false;  // beyond ASCII, which only CDATA may hold
  ContentStack content_;
  LoadedTitles titles_;
  TextBlock declarationBlock_;
  TextBlock attributeBlock_;
  TextBlock headerBlock_;
  bool headerAllowed_ = true;
  Entity* skippedInsertion_ = nullptr;
  std::size_t insertionDepth_ = 0;
  std::size_t copiedSize_ = 0;
};

}  // namespace varnolt
