// Dispatch, the model's header, descriptions and the boundaries of insertions.
#include "model/stream/model_builder.h"

#include <algorithm>
#include <utility>

#include "model/foundation/valid_name.h"
#include "model/model.h"
#include "model/stream/word_format.h"

namespace varnolt {
namespace {

using enum StreamCode;

// Insertion marks must still be counted, or a nested insertion's end would be taken for the end of
// the skipped one. The end of the stream must still reach FinishModel.
bool IsHeededWhileSkipping(StreamCode code) {
  return code == EndOfStream || code == ModelName || code == RootName || code == BeginInsertion ||
         code == EndInsertion;
}

// No name or title with a 0 byte could be stored again, and any line may become a title.
bool HoldsZero(const String& text) { return text.View().find('\0') != std::string_view::npos; }

// The rules by which the dialogs take each kind of name.
enum class NameRule { None, Definition, Declaration, GeneralEntity };

// Codes that fall to None, such as titles, lines and values, pass without a name check.
// BeginDefaultEntity needs none, as Take supplies its name itself.
NameRule RuleFor(StreamCode code) {
  switch (code) {
    case RootName:
    case DefinitionName:
    case Reference:
    case ExcludedElement:
    case IncludedElement:
    case AttListElement: return NameRule::Definition;
    case BeginGeneralEntity: return NameRule::GeneralEntity;
    case StreamCode::BeginInsertion:
    case StreamCode::EndInsertion:
    case BeginParameterEntity:
    case StreamCode::BeginAttribute:
    case StreamCode::BeginDataType:
    case AttListDataType:
    case EntityDataType:
    case DataAttribute: return NameRule::Declaration;
    default: return NameRule::None;
  }
}

// For example, 0x0141 cut to eight bits is 0x41, the letter A, and would then pass as a name
// character.
bool IsAscii(std::u16string_view characters) {
  return std::ranges::all_of(characters, [](char16_t c) { return c < 0x80; });
}

// Checks the characters before they are narrowed, which could make a letter of any of them.
bool Follows(NameRule rule, std::u16string_view characters, const String& name) {
  if (rule == NameRule::None) return true;
  // The length is that of the whole name: 255 characters pass and 256 do not. A group prefix
  // counts towards it, though the Definition rule leaves the prefix out of its check of the
  // characters.
  const bool plain = characters.size() <= ModelBuilder::kLongestName && IsAscii(characters);
  switch (rule) {
    case NameRule::Definition: return plain && IsValidName(WithoutGroupPrefix(name));
    case NameRule::GeneralEntity: return plain && IsGeneralEntityName(name);
    default: return plain && IsValidName(name);
  }
}

}  // namespace

ModelBuilder::ModelBuilder(Model& model, BuilderOptions options)
    : model_(model), options_(options), titles_(model) {}

// Returns false for a refused message but turns it into Done either way, so the conversation can
// go on. A message passed over inside a skipped insertion counts as accepted. The checks run
// before Take, so text that fails them never reaches the model.
bool ModelBuilder::PutMessage(Message& message) {
  bool accepted = true;
  if (!skippedInsertion_ || IsHeededWhileSkipping(message.Code())) {
    // No model may hold text that is no UTF-8, and the program writes none.
    const std::optional<String> text = ReadText(message.Text());
    // Adds up what the open definition costs to copy, for the limit in DefineAnother: a message
    // with the text "para" adds 5. Refused messages count too, and so does each name of the
    // definition, since this runs before Take.
    if (OpenDefinition* definition = CurrentDefinition(); definition && text) {
      definition->size += 1 + text->Length();
    }
    accepted = text && !HoldsZero(*text) && IsAllowedName(message, *text) && Take(message, *text);
  }
  message.Set(Done);
  return accepted;
}

// The exempt name passes as the root's name, and as a definition's name only once the root bears
// it, so RootName has to come before that definition. An empty exemptName exempts nothing.
bool ModelBuilder::IsAllowedName(const Message& message, const String& name) const {
  const StreamCode code = message.Code();
  if (!options_.exemptName.empty() && name == options_.exemptName) {
    const ElementNode* root = model_.RootElement();
    if (code == RootName || (code == DefinitionName && root && root->Name() == name)) return true;
  }
  return Follows(RuleFor(code), message.Text(), name);
}

// Codes written with StreamCode:: share their name with a member function, which would hide the
// enumerator here.
bool ModelBuilder::Take(const Message& message, const String& text) {
  const StreamCode code = message.Code();
  switch (code) {
    case RootName: return TakeRootName(text);
    case BeginHeader:
      // Only the first header counts, and only ahead of every declaration, since Open clears the
      // flag too. A later one is accepted but opens no block, so its lines are dropped unless a
      // declaration is open to take them.
      if (std::exchange(headerAllowed_, false)) headerBlock_.Begin();
      return true;
    case StreamCode::EndHeader: return EndHeader();
    case EndOfStream: return FinishModel();

    case Title:
    case ModelName:
    case BeginLine:
    case LineText:
    case EndLine: return TakeDescription(code, text);

    case BeginDefinition: return Open(OpenDefinition{});
    case OmittedTags: return BeginContent(message.OperandLong(0));
    case ContentFollows: return BeginContent(std::nullopt);
    case DefinitionName: return NameDefinition(text);
    case StreamCode::EndDefinition: return EndDefinition();
    case StreamCode::BeginInsertion: return BeginInsertion(text);
    case StreamCode::EndInsertion: return EndInsertion(text);

    case BeginAttList: return Open(model_.FindOrCreateAttList({}, AttListKind::Elements));
    case StreamCode::BeginAttribute: return BeginAttribute(text);
    case StreamCode::EndAttribute: return EndAttribute();
    case AttListElement: return AddListElement(text);
    case AttListDataType: return AddListDataType(text);
    case StreamCode::EndAttList: return EndAttList();

    case StreamCode::BeginDataType: return BeginDataType(text);
    case DataTypeSystemId:
    case DataTypePublicId: return SetDataTypeId(code, text);
    case StreamCode::EndDataType: return EndDataType();

    case BeginDefaultEntity: return BeginEntity(kDefaultEntityName, false);
    case BeginGeneralEntity: return BeginEntity(text, false);
    case BeginParameterEntity: return BeginEntity(text, true);
    case StreamCode::EndEntity: return EndEntity();
    default: break;
  }

  if (IsContentCode(code)) return TakeContent(message, text);
  if (IsAttributePart(code)) {
    // Narrowing could make name characters of those beyond ASCII.
    if (!IsAscii(message.Text())) attributeHasWideValue_ = true;
    return TakeAttributePart(code, text);
  }
  if (IsEntityPart(code)) return TakeEntityPart(code, text);
  return true;
}

// The innermost open block gets the text, so a title inside an attribute does not become that of
// its list. With no block open the text is dropped without an error. ModelName is handled like
// Title; in the header, EndHeader makes it the model's name.
bool ModelBuilder::TakeDescription(StreamCode code, const String& text) {
  TextBlock& block = attributeBlock_.IsActive()     ? attributeBlock_
                     : declarationBlock_.IsActive() ? declarationBlock_
                                                    : headerBlock_;
  if (!block.IsActive()) return true;
  switch (code) {
    case BeginLine: block.BeginLine(); break;
    case LineText: block.AppendText(text); break;
    case EndLine: block.SplitLines(); break;
    default: block.SetTitle(text); break;
  }
  return true;
}

// May create the root before its definition has been read; DefineFirst then finds that element and
// fills it.
bool ModelBuilder::TakeRootName(const String& name) {
  if (InDeclaration() || IsNamedGroupName(name)) return false;
  const ElementNode* root = model_.FindOrCreateElement(name);
  return root && model_.SetRoot(root->Name());
}

bool ModelBuilder::EndHeader() {
  if (!headerBlock_.IsActive()) return true;
  // A header without a title keeps the model's present name, but the summary is replaced in any
  // case.
  if (headerBlock_.HasTitle()) model_.SetName(headerBlock_.Title());
  model_.SetSummary(headerBlock_.TakeLines());
  headerBlock_.End();
  return true;
}

bool ModelBuilder::BeginInsertion(const String& name) {
  // Skipping starts only at an outermost insertion between declarations, and only for a parameter
  // entity that the model already knows as external. In any other case the contents are read as
  // usual.
  if (insertionDepth_ == 0 && !InDeclaration() && !options_.keepInsertedDeclarations) {
    Entity* insertion = model_.FindEntity(name, true);
    if (insertion && !insertion->IsLocal()) skippedInsertion_ = insertion;
  }
  // Counts nested insertions as well: with one inside another the depth runs 1, 2, 1, 0, and only
  // the return to 0 ends the skipping.
  ++insertionDepth_;
  PushMarker(NodeKind::InsertionBegin, name);
  return true;
}

bool ModelBuilder::EndInsertion(const String& name) {
  // An end without a beginning leaves the depth at 0 and is still accepted. The name is not
  // compared with that of the beginning.
  if (insertionDepth_ > 0 && --insertionDepth_ == 0 && skippedInsertion_) {
    model_.AddInsertion(*std::exchange(skippedInsertion_, nullptr));
  }
  PushMarker(NodeKind::InsertionEnd, name);
  return true;
}

// Declarations do not nest: one that is still open is given up.
bool ModelBuilder::Open(OpenDeclaration declaration) {
  // Has to be read before Close, which empties open_. When it is false the message is reported as
  // refused, yet the new declaration is open and will be filled.
  const bool wasBetween = !InDeclaration();
  const bool tidy = Close();
  open_ = declaration;
  headerAllowed_ = false;
  declarationBlock_.Begin();
  return wasBetween && tidy;
}

// Returns whether every part that was read had found its place.
bool ModelBuilder::Close() {
  // Done for a list that is given up as well as for one that ended properly, and before open_ is
  // emptied, which would lose the list.
  if (AttList* list = Current<AttList>()) {
    list->LinkObjects();
    list->SetDataTypeLinkPending(false);
  }
  open_ = {};
  declarationBlock_.End();
  attributeBlock_.End();
  // Both leftovers are cleared before either is judged, so that neither can slip into the next
  // declaration.
  const bool strayAttribute = std::exchange(attribute_, nullptr) != nullptr;
  const bool strayContent = content_.Clear();
  return !strayAttribute && !strayContent;
}

}  // namespace varnolt
