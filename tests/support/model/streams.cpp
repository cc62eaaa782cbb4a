/*
 * Builds streams of words by hand, records models as streams, reads streams into models and judges
 * whether a model that was read is sound. A StreamPiece holds finished words, so the helpers nest:
 * Words joins pieces, and the definition, attribute and entity helpers wrap them in begin and end
 * codes. ReadWords and Record both run PumpMessages, one with a ModelBuilder at the receiving end,
 * the other with a MessageRecorder. FindFlaw makes its structural checks first and then pumps the
 * model directly from a streamer into a second model.
 */
#include "support/model/streams.h"

#include "model/analysis/content_analysis.h"
#include "model/declarations/value_rules.h"
#include "model/foundation/valid_name.h"
#include "model/stream/content_tidy.h"
#include "model/stream/message_player.h"
#include "model/stream/message_recorder.h"
#include "model/stream/model_streamer.h"
#include "model/stream/word_format.h"
#include "model/tree/grammar.h"

namespace varnolt {
namespace {

using enum StreamCode;

// The operand pack is empty for a bare code and holds one number or text otherwise, so the three
// StreamPiece constructors for codes share this.
template <typename... Operand>
StreamWords Stored(StreamCode code, Operand... operand) {
  WordWriter writer;
  writer.Put(code, operand...);
  return writer.Words();
}

StreamWords Line(std::string_view text) { return Words({BeginLine, {LineText, text}, EndLine}); }

// The title drops the group prefix while the definition keeps it: Titled("%g", ...) defines "%g"
// with the title "g".
StreamWords Titled(std::string_view name, std::initializer_list<StreamPiece> content) {
  return DefinitionWords(name, {Words(content), {Title, WithoutGroupPrefix(name)}});
}

// The title comes after the parts, just before the end code, and equals the name.
StreamWords AttributeWords(std::string_view name, std::initializer_list<StreamPiece> parts) {
  return Words({{BeginAttribute, name}, Words(parts), {Title, name}, EndAttribute});
}

StreamWords EntityWords(std::string_view name, std::initializer_list<StreamPiece> parts) {
  return Words({{BeginGeneralEntity, name}, Words(parts), {Title, name}, EndEntity});
}

// Gives the first flaw found, or an empty string. The definition is part of its own subtree, so
// the second test exempts it; another definition further down would mean that one was nested as
// content instead of being referred to.
String FindFlawInContent(const Model& model, const ElementNode& definition) {
  for (const ModelNode* node : definition.Subtree()) {
    if (IsInsertionMarker(*node)) return "a marker is left";
    if (node != &definition && node->IsDefinition()) return "a definition is content";
    if (!node->IsReference()) continue;
    // Groups and elements live in separate tables, so the kind of reference decides where the
    // target must be found. A group reference whose target exists just as an element counts as
    // lost.
    const bool toGroup = node->Kind() == NodeKind::NamedGroupRef;
    const DefinitionTable& table = toGroup ? model.NamedGroupTable() : model.Elements();
    if (!table.Contains(node->Target())) return "a reference has lost its target";
  }
  return {};
}

// The length is tested apart from the characters: a name of exactly kLongestName bytes still
// passes, one byte more fails.
bool FitsRule(std::string_view name) {
  return name.size() <= ModelBuilder::kLongestName && IsValidName(name);
}

// Returns which sort of name is bad, not the name itself; FindFlaw appends " breaks the rule" to
// it. Definitions are tested without their group prefix, since the prefix marks a named group and
// is not part of the name proper.
String FindBadName(const Model& model) {
  for (const ElementNode* definition : model.Definitions()) {
    if (!FitsRule(WithoutGroupPrefix(definition->Name()))) return "a definition's name";
  }
  for (const AttListKind kind : {AttListKind::Elements, AttListKind::DataTypes}) {
    for (const AttList* list : model.AttLists(kind)) {
      for (const Attribute* attribute : list->Attributes()) {
        if (!FitsRule(attribute->Name())) return "an attribute's name";
      }
    }
  }
  for (const DataType* dataType : model.DataTypes()) {
    if (!FitsRule(dataType->Name())) return "a data type's name";
  }
  for (const Entity* entity : model.Entities()) {
    // The default entity is stored under the fixed kDefaultEntityName, which is exempt from the
    // rule. A parameter entity that bears the same name is not exempt.
    const bool isDefault =
        !entity->IsParameter() && entity->Name().Equals(kDefaultEntityName, false);
    if (!isDefault && !FitsRule(entity->Name())) return "an entity's name";
    for (const DataAttrAssignment& assignment : entity->DataAttributes()) {
      if (!FitsRule(assignment.name)) return "a data attribute's name";
    }
  }
  return {};
}

String FindFlawInAttLists(const Model& model, AttListKind kind) {
  for (const AttList* list : model.AttLists(kind)) {
    // Objects() holds the users of the list whatever their kind, so the two sizes agree only if
    // none is of the other kind. With three objects of which two are elements, a list for elements
    // gives 2 against 3 and is reported.
    const std::size_t ofKind =
        kind == AttListKind::Elements ? list->Elements().size() : list->DataTypes().size();
    if (ofKind != list->Objects().size()) return "an attribute list has an object of another kind";
    // The link has to hold in both directions: the list names the object, and the object must
    // point back to this same list.
    for (const AttListUser* object : list->Objects()) {
      if (object->AttList() != list) return "an object does not link to its attribute list";
    }
    for (const Attribute* attribute : list->Attributes()) {
      // Looks the attribute up by its own name and expects to get the same object back. If two
      // share a name, the lookup finds one of them, and the comparison fails for the other. The
      // model's case setting decides whether "n" and "N" clash.
      if (list->FindAttribute(attribute->Name(), model.IsCaseSensitive()) != attribute) {
        return "two attributes of a list share a name";
      }
    }
  }
  return {};
}

// Applies the attribute dialog's own check, so a stream cannot bring in values that a user could
// not have entered there.
String FindFlawInAttributes(const Model& model) {
  for (const Attribute* attribute : model.Attributes()) {
    if (FaultOfAttribute(*attribute, model.IsCaseSensitive()) != StringId::None) {
      return "attribute " + attribute->Name() + " holds values that its dialog refuses";
    }
  }
  return {};
}

}  // namespace

StreamPiece::StreamPiece(StreamCode code) : words(Stored(code)) {}
StreamPiece::StreamPiece(StreamCode code, std::size_t value) : words(Stored(code, value)) {}
StreamPiece::StreamPiece(StreamCode code, std::string_view text) : words(Stored(code, text)) {}

// Joins the pieces in the order given, without adding codes of its own; an empty list gives an
// empty stream.
StreamWords Words(std::initializer_list<StreamPiece> pieces) {
  WordWriter writer;
  for (const StreamPiece& piece : pieces) writer.Put(piece.words);
  return writer.Words();
}

// The order matters to the stream: the omitted tags come before the content, and the name follows
// it. Further pieces such as a title go inside `content`, as Titled does, and so land ahead of the
// name.
StreamWords DefinitionWords(std::string_view name, std::initializer_list<StreamPiece> content) {
  return Words({BeginDefinition,
                {OmittedTags, kOmitEndTag},
                Words(content),
                {DefinitionName, name},
                EndDefinition});
}

// The journal is still suspended on return, so a caller that wants later edits to be undoable has
// to resume it. The words are read during the call, and the player that holds the span ends with
// it.
PumpResult ReadWords(Model& model, std::span<const StreamWord> words, BuilderOptions options) {
  model.Journal().SuspendAndClear();
  MessagePlayer player(words);
  ModelBuilder builder(model, options);
  return PumpMessages(player, builder);
}

// Words recorded before an error are dropped, so a caller cannot mistake half a recording for a
// whole one.
StreamWords Record(MessageSource& source) {
  MessageRecorder recorder;
  return PumpMessages(source, recorder).Succeeded() ? recorder.Words() : StreamWords();
}

// Both switches stay set on the model after the call. They are set before the streamer is created,
// so that it finds them in place.
StreamWords RecordWholeModel(Model& model) {
  model.SetStreamsRootName(true);
  model.SetFullOutput(true);
  ModelStreamer streamer(model, /*withDescriptions=*/true);
  return Record(streamer);
}

// clang-format off
StreamWords EveryDeclarationStream() {
  // Content is written in postfix order: parts first, then the group code with their number. In
  // "doc" the generic group of 0 parts gets its own ZeroOrMore and becomes the one part of the
  // unordered group; with "a", the optional marker and "%g"+ that makes the 4 parts of the ordered
  // group. Exclusion, Inclusion and the value counts work the same way, so adding a part means
  // raising the count behind it.
  return Words({
      {RootName, "doc"},
      BeginHeader, {ModelName, "Überblick"}, Line("One"), Line(""), EndHeader,
      Titled("%g", {{Reference, "a"}, Pcdata, {SelectionGroup, 2}}),
      Titled("doc", {{Reference, "a"}, EmptyMarker, ZeroOrOne, {Reference, "%g"}, OneOrMore,
                     {GenericGroup, 0}, ZeroOrMore, {UnorderedGroup, 1},
                     {OrderedGroup, 4}, {ExcludedElement, "b"}, {Exclusion, 1},
                     {IncludedElement, "c"}, {Inclusion, 1}}),
      Titled("a", {Cdata}), Titled("b", {Empty}), Titled("c", {Rcdata}), Titled("d", {Any}),

      BeginAttList, {Title, "Common"}, Line("For d."),
      AttributeWords("n", {DeclaredNumber, DefaultRequired}),
      AttributeWords("t", {DeclaredNmtoken, DefaultCurrent}),
      AttributeWords("r", {DeclaredIdref, DefaultConref}),
      AttributeWords("f", {{NotationMember, "png"}, {NotationGroup, 1}, DefaultImplied}),
      AttributeWords("v", {{NameMember, "x"}, {NameMember, "y"}, {NameGroup, 2},
                           {DefaultValue, "x"}, {DefaultValueCount, 1}, DefaultFixed}),
      {AttListElement, "d"}, EndAttList,

      {BeginDataType, "png"}, {DataTypeSystemId, ""}, {DataTypePublicId, "-//PNG"},
      {Title, "Picture"}, Line("Raster."), EndDataType,
      BeginAttList, {Title, "Sizes"}, AttributeWords("n", {DeclaredNumber, DefaultRequired}),
      {AttListDataType, "png"}, EndAttList,

      BeginDefaultEntity, {LocalText, " ? "}, {Title, "Fallback"}, Line("Unknown."), EndEntity,
      EntityWords("cdata", {{LocalCdata, "<"}}),
      EntityWords("sdata", {{LocalSdata, "[x]"}}),
      EntityWords("pi", {{LocalInstruction, ""}}),
      EntityWords("raw", {{EntitySystemId, "raw.txt"}, ExternalCdata}),
      EntityWords("special", {ExternalSdata}),
      EntityWords("part", {{EntityPublicId, "-//Part"}, ExternalSubdoc}),
      EntityWords("logo", {{EntitySystemId, "logo.png"}, ExternalNdata, {EntityDataType, "png"},
                           {DataAttribute, "n"}, {DataAttributeValue, "1"},
                           {DataAttributeValue, "2"}, {DataAttributeValueCount, 2},
                           {DataAttributeCount, 1}}),
      {BeginParameterEntity, "logo"}, {EntitySystemId, "logo.ent"}, {Title, "Logos"}, EndEntity,
      EndOfModel, EndOfStream, EndOfStream,
  });
}

StreamWords InsertionStream() {
  // Insertion boundaries do not count as parts. In "q" the two insertions bring "b", "b" and "i",
  // hence an ordered group of 3, while in "p" OneOrMore stands outside the insertion and applies
  // to the group within. "pair" and "none" have no entity declared here, and "tables" encloses a
  // whole definition instead of content.
  return Words({
      {BeginParameterEntity, "inline"}, {LocalText, "b | i"}, {Title, "Inline"}, Line("Marks."),
      EndEntity,
      {BeginParameterEntity, "tables"}, {EntitySystemId, "tables.ent"}, EndEntity,
      DefinitionWords("p", {{BeginInsertion, "inline"}, {Reference, "b"}, {Reference, "i"},
                            {SelectionGroup, 2}, {EndInsertion, "inline"}, OneOrMore}),
      DefinitionWords("q", {{BeginInsertion, "inline"}, {Reference, "b"}, {EndInsertion, "inline"},
                            {BeginInsertion, "pair"}, {Reference, "b"}, {Reference, "i"},
                            {EndInsertion, "pair"}, {OrderedGroup, 3}}),
      DefinitionWords("br", {{BeginInsertion, "none"}, Empty, {EndInsertion, "none"}}),
      {BeginInsertion, "tables"}, DefinitionWords("table", {Pcdata}), {EndInsertion, "tables"},
      EndOfStream,
  });
}
// clang-format on

String FindFlaw(Model& model) {
  // The checks stop at the first flaw and go from single nodes to the whole model, so a message
  // names the most basic thing that is wrong.
  if (model.RootElement() != model.Elements().Head()) return "the root is not the first element";
  for (const ElementNode* definition : model.Definitions()) {
    if (String flaw = FindFlawInContent(model, *definition); !flaw.IsEmpty()) return flaw;
    if (!TreeConforms(*definition)) return "a definition breaks the grammar";
  }
  if (String name = FindBadName(model); !name.IsEmpty()) return name + " breaks the rule";
  for (const AttListKind kind : {AttListKind::Elements, AttListKind::DataTypes}) {
    if (String flaw = FindFlawInAttLists(model, kind); !flaw.IsEmpty()) return flaw;
  }
  if (String flaw = FindFlawInAttributes(model); !flaw.IsEmpty()) return flaw;

  // From here on the model is put to use instead of inspected: marking, validating and streaming
  // must all get through it. This alters the model's marks and leaves its full output switched on,
  // which is why the parameter is not const.
  model.MarkTopLevelDefinitions();
  ValidateModel(/*checkStructure=*/false, model);
  model.SetFullOutput(true);
  ModelStreamer streamer(model, /*withDescriptions=*/true);
  Model copy;
  // The copy must compare names as the model does; otherwise "a" and "A" could be two elements in
  // one and a single element in the other, and the counts below would differ without a flaw.
  copy.SetCaseSensitive(model.IsCaseSensitive());
  copy.Journal().SuspendAndClear();
  ModelBuilder builder(copy);
  if (!PumpMessages(streamer, builder).Clean()) return "it cannot be written and read again";
  if (copy.Elements().size() != model.Elements().size()) return "its copy has other elements";
  return {};
}

}  // namespace varnolt
