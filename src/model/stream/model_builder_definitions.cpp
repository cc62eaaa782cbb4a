// Element and named-group definitions, and their content.
#include <utility>

#include "model/model.h"
#include "model/stream/code_tables.h"
#include "model/stream/content_tidy.h"
#include "model/stream/model_builder.h"

namespace varnolt {
namespace {

// Each further name of a definition copies its content, so a short stream could ask for any
// amount of memory. This many words' worth is far more than a real one does.
constexpr std::size_t kMaxCopiedSize = 250'000;

bool IsReferenceCode(StreamCode code) {
  return code == StreamCode::Reference || code == StreamCode::ExcludedElement ||
         code == StreamCode::IncludedElement;
}

// Moves the children over in their order, the first into the emptied definition and each other one
// after its predecessor, and leaves the source without any.
void ReplaceContent(ElementNode& definition, ModelNode& source) {
  while (definition.HasContent()) definition.DropFirstChild();
  ModelNode* last = nullptr;
  while (ModelNode* child = source.FirstChild()) {
    last =
        last ? last->Adopt(child->Detach(), InsertMode::After) : definition.Adopt(child->Detach());
  }
}

}  // namespace

bool ModelBuilder::IsContentCode(StreamCode code) {
  return IsReferenceCode(code) || code == StreamCode::EmptyMarker ||
         ValueOf(kTerminalCodes, code) || ValueOf(kOccurrenceCodes, code) ||
         ValueOf(kGroupCodes, code);
}

bool ModelBuilder::TakeContent(const Message& message, const String& text) {
  const OpenDefinition* open = CurrentDefinition();
  // A definition takes content only until its first name, because that name moves the content into
  // the model. Outside every declaration, content is taken only if the caller asked for a bare
  // subtree.
  const bool expected = open ? !open->named : options_.result && !InDeclaration();
  if (!expected) return false;

  const StreamCode code = message.Code();
  if (const auto kind = ValueOf(kOccurrenceCodes, code)) return content_.JoinOccurrence(*kind);
  if (const auto kind = ValueOf(kGroupCodes, code)) {
    return content_.JoinGroup(*kind, message.OperandLong(0));
  }
  if (const auto kind = ValueOf(kTerminalCodes, code)) {
    content_.Push(std::make_unique<ModelNode>(*kind));
  } else if (IsReferenceCode(code)) {
    content_.Push(model_.MakeReference(text));
  } else {
    content_.PushEmptyMarker();
  }
  return true;
}

bool ModelBuilder::BeginContent(std::optional<std::uint32_t> omitTags) {
  OpenDefinition* open = CurrentDefinition();
  // An empty optional compares less than any value, so ContentFollows passes this test and keeps
  // the default omissions. A given value may be at most both flags together.
  if (!open || open->named || omitTags > std::uint32_t{kOmitStartTag | kOmitEndTag}) return false;
  open->inContent = true;
  if (omitTags) open->omitTags = static_cast<OmitTags>(*omitTags);
  return true;
}

void ModelBuilder::PushMarker(NodeKind kind, const String& name) {
  const OpenDefinition* open = CurrentDefinition();
  // Insertions outside a definition's content leave no marker. NameDefinition ends the content, so
  // one between two names leaves none either.
  if (!open || !open->inContent) return;
  auto marker = model_.MakeNamedGroupReference(String(kNamedGroupPrefix) + name);
  if (!marker) return;
  marker->SetKind(kind);
  content_.Push(std::move(marker));
}

bool ModelBuilder::NameDefinition(const String& name) {
  OpenDefinition* open = CurrentDefinition();
  if (!open) return false;
  open->inContent = false;
  return open->named ? DefineAnother(*open, name) : DefineFirst(*open, name);
}

bool ModelBuilder::DefineFirst(OpenDefinition& open, const String& name) {
  ElementNode* definition = model_.FindOrCreateElement(name);
  if (!definition) return false;
  if (definition->Description().empty()) definition->SetDescription(declarationBlock_.TakeLines());
  titles_.Give(*definition, declarationBlock_.Title());

  if (definition->HasContent()) {
    // Without this, Close would report the unused content as stray and refuse the end of the
    // definition.
    content_.Clear();  // the first definition of a name wins
  } else {
    content_.MoveInto(*definition);
    NormaliseContentTree(*definition);
    SimplifyContentTree(*definition);
  }
  // Applies even where the earlier content was kept.
  definition->SetOmitTags(open.omitTags);
  open.named = definition;
  return true;
}

bool ModelBuilder::DefineAnother(OpenDefinition& open, const String& name) {
  if (open.named->IsNamedGroup() || IsNamedGroupName(name)) return false;
  // Runs on over the whole stream and is tested before anything is copied. A definition of 1000
  // words with ten further names adds a little over 10,000, as each name also adds to the size.
  copiedSize_ += open.size;
  if (copiedSize_ > kMaxCopiedSize) return false;

  // Copied before the element is looked up, so a failed copy creates nothing. The copy also keeps
  // the content alive if the same name comes twice, when ReplaceContent empties the very element
  // that was copied.
  const std::unique_ptr<ModelNode> copy = open.named->CopySubtree();
  ElementNode* definition = copy ? model_.FindOrCreateElement(name) : nullptr;
  if (!definition) return false;
  // Content that the element already had is replaced here, whereas DefineFirst keeps it.
  ReplaceContent(*definition, *copy);
  definition->SetDescription(open.named->Description());
  definition->SetOmitTags(open.named->OmitTagFlags());

  // Moves the element to the end of the filled run, a position asked for only after the removal.
  // The root keeps its place.
  if (definition != model_.RootElement()) {
    DefinitionTable& elements = model_.Elements();
    auto owned = elements.Remove(definition);
    elements.PutBack(std::move(owned), elements.EndOfFilledRun());
  }
  open.named = definition;
  return true;
}

bool ModelBuilder::EndDefinition() {
  const OpenDefinition* open = CurrentDefinition();
  if (!open) return options_.result && !InDeclaration();  // a bare subtree ends this way too
  // Read before Close, which destroys the open definition. Close comes first in the result, so a
  // definition without a name is closed as well as refused.
  const bool named = open->named != nullptr;
  return Close() && named;
}

}  // namespace varnolt
