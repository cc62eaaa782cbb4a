/*
 * Copies subtrees to the clipboard and pastes them back, then feeds the paste with blocks that the
 * program would not write. A block is a stream of model declarations followed by the shape of the
 * copied tree, and reading it has to hold up at both levels: lengths and node counts first, then
 * names, text, grammar and attributes. The helpers build blocks that are sound but for one piece,
 * so that a refusal can be laid to that piece. The last test repeats the refusals in the running
 * program, where the model and its journal must stay untouched.
 */
#include "app/subtree_clipboard.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gui/clipboard.h"
#include "support/app/app_test.h"
#include "support/model/model_notation.h"
#include "support/model/samples.h"
#include "support/model/streams.h"
#include "support/window/driver.h"

namespace varnolt {
namespace {

using Bytes = std::vector<std::uint8_t>;
using enum StreamCode;

// What another program might put on the clipboard: a carrier whose root holds the content, and
// further declarations; the shape is the content's first item alone.
Bytes BlockOf(const StreamWords& content, const StreamWords& declarations = {}) {
  // The content becomes the definition of "[CLIPROOT]", which is also named as root, and the
  // declarations follow as further entries of the same model.
  const StreamWords words = Words({{RootName, "[CLIPROOT]"},
                                   DefinitionWords("[CLIPROOT]", {content}),
                                   declarations,
                                   EndOfModel,
                                   EndOfStream,
                                   EndOfStream});
  return SubtreeClipboard::MakeBlock(words, Bytes{0});
}

class SubtreeClipboardTest : public testing::Test {
 protected:
  static CopyResult Copy(ModelNode* node) {
    // The mirror is a temporary that dies with this statement, so the clipboard must have taken
    // its bytes by then.
    return SubtreeClipboard::Copy(*MirrorModelSubtree(node), nullptr);
  }
  // Gives an empty block when the clipboard holds nothing in this format.
  static Bytes Block() { return platform::Clipboard().Get("VTM0").value_or(Bytes()); }
  static void Put(const Bytes& block) { platform::Clipboard().Put("VTM0", block); }
  static std::size_t NodeCountOffset(const Bytes& block) {
    // A block opens with its number of words, low byte first, and then the words at two bytes
    // each. With 9 words the node count is at 2 + 2 * 9 = 20.
    return 2 + 2 * (block[0] | block[1] << 8);
  }

  platform::Driver driver;
  std::unique_ptr<Model> model = ModelOf({{"doc", "((a, b), c)"}, {"a", "#PCDATA"}});
  // Paste returns a plain pointer that no test deletes; the tests are done with one tree before
  // they paste the next.
  SubtreeClipboard clipboard;
};

TEST_F(SubtreeClipboardTest, CarriesASubtreeWithItsShapeAndDefinitions) {
  EXPECT_FALSE(SubtreeClipboard::CanPaste());
  EXPECT_EQ(clipboard.Paste(nullptr, /*caseSensitive=*/true).error, StringId::ClipboardGetFailed);

  auto shown = MirrorModelSubtree(NodeIn(*model, "doc", "(a, b)"));
  // Opens the reference to "a" by hanging its content below it, which gives the shown tree four
  // nodes: the group, "a", its #PCDATA and "b".
  shown->FirstChild()->Adopt(MirrorModelSubtree(NodeIn(*model, "a", "#PCDATA")));
  ASSERT_TRUE(SubtreeClipboard::Copy(*shown, nullptr).copied);
  const Bytes block = Block();
  // The count of 4 takes two bytes and each node one, parents before children: 2 marks a node with
  // a child, 3 one with a child and a next sibling, 0 one with neither. So the group is 2, "a" is
  // 3, and #PCDATA and "b" are 0. The last 100 bytes of the block are left out of the comparison.
  EXPECT_THAT(Bytes(block.begin() + NodeCountOffset(block), block.end() - 100),
              testing::ElementsAre(4, 0, 2, 3, 0, 0));

  // With the source gone, the paste can draw on nothing but the bytes on the clipboard.
  shown.reset();
  model.reset();
  const ShadowNode* tree = clipboard.Paste(nullptr, /*caseSensitive=*/true).tree;
  ASSERT_TRUE(tree);
  EXPECT_EQ(ToNotation(*tree->ModelNode()), "(a, b)");
  // The reference finds its target in the pasted model, so the definition of "a" came along with
  // the tree.
  EXPECT_EQ(ToNotation(*tree->FirstChild()->ModelNode()->Target()), "#PCDATA");
}

TEST_F(SubtreeClipboardTest, TakesAtMostFiveHundredNodes) {
  std::string members = "e";
  // Adds 498 members to the first, and the group itself makes 499 + 1 = 500 nodes, just within the
  // limit. The one member more below makes 501.
  for (int i = 1; i < 499; ++i) members += ", e";
  ASSERT_TRUE(Copy(Define(*model, "full", "(" + members + ")")->FirstChild()).copied);
  const Bytes before = Block();
  EXPECT_TRUE(clipboard.Paste(nullptr, /*caseSensitive=*/true).tree);

  EXPECT_EQ(Copy(Define(*model, "over", "(" + members + ", e)")->FirstChild()).error,
            StringId::TreeTooBigToClip);
  // A refused copy must leave the earlier block on the clipboard.
  EXPECT_EQ(Block(), before);
}

TEST_F(SubtreeClipboardTest, SaysSoWhenTheClipboardIsInUse) {
  // The clipboard stays open for as long as this object lives, so neither call below can open it.
  const platform::Clipboard inUse;
  EXPECT_EQ(Copy(NodeIn(*model, "doc", "c")).error, StringId::ClipboardNotOpened);
  EXPECT_EQ(clipboard.Paste(nullptr, /*caseSensitive=*/true).error, StringId::ClipboardNotOpened);
}

TEST_F(SubtreeClipboardTest, RefusesADamagedBlock) {
  ASSERT_TRUE(Copy(NodeIn(*model, "doc", "(a, b)")).copied);
  const Bytes good = Block();
  // Two bytes of count start here, followed by a byte each for the group, "a" and "b". The cases
  // below reach into them by offset: count + 2 is the group and count + 4 is "b".
  const std::size_t count = NodeCountOffset(good);
  const StringId badData = StringId::ClipboardDataInvalid;
  const StringId badTree = StringId::ClipboardTreeInvalid;
  // Faults in the stream give one error and faults in the shape another. A count of 200 is more
  // than the bytes that remain, while 4 fits the bytes but exceeds the three nodes of the tree, so
  // the two cases need separate checks.
  const struct {
    const char* damage;
    std::function<void(Bytes&)> apply;
    StringId error;
  } cases[] = {
      {"one byte", [](Bytes& b) { b.resize(1); }, badData},
      {"too many words", [](Bytes& b) { b[1] = 0xFF; }, badData},
      {"stream cut short", [](Bytes& b) { b[0] = 9, b[1] = 0; }, badData},
      {"no node count", [&](Bytes& b) { b.resize(count); }, badTree},
      {"no nodes", [&](Bytes& b) { b[count] = 0; }, badTree},
      {"more nodes than bytes", [&](Bytes& b) { b[count] = 200; }, badTree},
      {"more nodes than the tree", [&](Bytes& b) { b[count] = 4; }, badTree},
      {"sibling of the top", [&](Bytes& b) { b[count + 2] = 3; }, badTree},
      {"child of an empty element", [&](Bytes& b) { b[count + 4] = 2; }, badTree},
  };
  for (const auto& [damage, apply, error] : cases) {
    // Each damage starts from a fresh copy, so that faults do not pile up.
    Bytes block = good;
    apply(block);
    Put(block);
    const PastedSubtree pasted = clipboard.Paste(nullptr, /*caseSensitive=*/true);
    EXPECT_EQ(pasted.tree, nullptr) << damage;
    EXPECT_EQ(pasted.error, error) << damage;
  }
}

// A message of the text or the counted form, with its characters as given.
StreamWords Named(StreamCode code, std::u16string_view name) {
  // The counted form is the code, the length and the characters; the text form is the code, the
  // characters and a closing zero. "ab" thus follows its code as 2, a, b or as a, b, 0. The
  // characters go in unconverted, which lets the tests use words that the usual conversion would
  // not give.
  const bool counted = FormOf(code) == OperandForm::Counted;
  StreamWords words{StreamWord(code)};
  if (counted) words.push_back(StreamWord(name.size()));
  words.insert(words.end(), name.begin(), name.end());
  if (!counted) words.push_back(0);
  return words;
}

TEST_F(SubtreeClipboardTest, RefusesNamesThatTheDialogsWouldRefuse) {
  using Name = std::u16string_view;
  const StreamPiece a{Reference, "a"};
  // The words for a definition's content come before its name, and the end closes both.
  const auto definition = [](StreamPiece name) {
    return Words({BeginDefinition, ContentFollows, Pcdata, name, EndDefinition});
  };
  const auto list = [](StreamPiece object) { return Words({BeginAttList, object, EndAttList}); };
  const auto entity = [](StreamPiece name) { return Words({name, {LocalText, "x"}, EndEntity}); };
  // An external entity with its data type and one attribute without values: the count of values
  // follows the attribute, and the count of attributes follows them all.
  const auto dataEntity = [](StreamPiece dataType, StreamPiece attribute) {
    return Words({{BeginGeneralEntity, "e"},
                  {EntitySystemId, "e.png"},
                  ExternalNdata,
                  dataType,
                  attribute,
                  {DataAttributeValueCount, 0},
                  {DataAttributeCount, 1},
                  EndEntity});
  };
  // Each place puts the name into one spot of a block that is otherwise in order. Between them
  // they cover the kinds of declaration that carry a name, since a check missing from one of them
  // would not show in the others.
  const struct {
    const char* place;
    std::function<Bytes(Name)> block;
  } places[] = {
      {"a reference", [](Name n) { return BlockOf(Named(Reference, n)); }},
      {"a group's reference",
       [](Name n) { return BlockOf(Named(Reference, std::u16string(u"%") + std::u16string(n))); }},
      {"an exclusion",
       [](Name n) {
         // Operands go before their operator: the content, the excluded name, and then the
         // exclusion with its count of one.
         return BlockOf(Words({Pcdata, Named(ExcludedElement, n), {Exclusion, 1}}));
       }},
      {"an inclusion",
       [](Name n) {
         return BlockOf(Words({Pcdata, Named(IncludedElement, n), {Inclusion, 1}}));
       }},
      {"a definition",
       [&](Name n) { return BlockOf(Words({a}), definition(Named(DefinitionName, n))); }},
      {"a further name",
       [&](Name n) {
         // The first name is good and the second is under test, so a check of the first name alone
         // does not pass.
         return BlockOf(Words({a}), Words({BeginDefinition,
                                           ContentFollows,
                                           Pcdata,
                                           {DefinitionName, "a"},
                                           Named(DefinitionName, n),
                                           EndDefinition}));
       }},
      {"an insertion",
       [&](Name n) {
         // The name opens and closes the insertion, and both get the same one, so that a refusal
         // is not owed to a mismatch.
         return BlockOf(Words({Named(BeginInsertion, n), a, Named(EndInsertion, n)}));
       }},
      {"an attribute",
       [&](Name n) {
         return BlockOf(
             Words({a}),
             list(Words({Named(BeginAttribute, n), DeclaredCdata, DefaultImplied, EndAttribute})));
       }},
      {"a list's element",
       [&](Name n) { return BlockOf(Words({a}), list(Named(AttListElement, n))); }},
      {"a list's data type",
       [&](Name n) { return BlockOf(Words({a}), list(Named(AttListDataType, n))); }},
      {"a data type",
       [&](Name n) {
         return BlockOf(Words({a}), Words({Named(BeginDataType, n), EndDataType}));
       }},
      {"a substitution",
       [&](Name n) { return BlockOf(Words({a}), entity(Named(BeginGeneralEntity, n))); }},
      {"an insertion's declaration",
       [&](Name n) { return BlockOf(Words({a}), entity(Named(BeginParameterEntity, n))); }},
      {"an entity's data type",
       [&](Name n) {
         return BlockOf(Words({a}), dataEntity(Named(EntityDataType, n), {DataAttribute, "n"}));
       }},
      {"a data attribute",
       [&](Name n) {
         return BlockOf(Words({a}), dataEntity({EntityDataType, "png"}, Named(DataAttribute, n)));
       }},
  };
  // Has to outlive the names cut from it below, which are views and hold no characters of their
  // own.
  const std::u16string letters(10'000, u'a');
  // Next to blanks, control characters and reserved words there are two less obvious faults:
  // 0x0141 would turn into 0x41, a plain "A", if it were cut to a byte, and one name is a single
  // character over the limit, so an error of one in the comparison shows up.
  const Name badNames[] = {
      u"me o",
      u"me\x01o",
      u"me\no",
      u"#PCDATA",
      u"[CLIPROOT]x",
      u"\xFFFF",
      u"m\x0141",
      letters,
      Name(letters).substr(0, ModelBuilder::kLongestName + 1),
      u"1a",
      u"",
  };
  // The longest name that the program makes, with a "%" for a group.
  const Name longest = Name(letters).substr(0, ModelBuilder::kLongestName - 1);
  for (const auto& [place, block] : places) {
    SCOPED_TRACE(place);
    // A good name goes first. It proves the surrounding block sound, without which the refusals
    // below could come from something else.
    Put(block(longest));
    ASSERT_TRUE(clipboard.Paste(nullptr, /*caseSensitive=*/true).tree);
    for (const Name name : badNames) {
      // Twenty characters are enough to tell the names apart and keep the one of 10,000 out of the
      // log.
      SCOPED_TRACE(testing::PrintToString(std::u16string(name.substr(0, 20))));
      Put(block(name));
      const PastedSubtree pasted = clipboard.Paste(nullptr, /*caseSensitive=*/true);
      EXPECT_EQ(pasted.tree, nullptr);
      EXPECT_EQ(pasted.error, StringId::ClipboardDataInvalid);
    }
  }
}

// Content is written with operands first and the operator after them, so a connector states how
// many it takes: "a" followed by an ordered group of 2 is one operand short, and two references
// with no connector leave one too many. Names and text are fine in these blocks, which leaves
// their order and nesting to blame.
TEST_F(SubtreeClipboardTest, RefusesContentThatBreaksTheGrammar) {
  const StreamPiece a{Reference, "a"};
  // clang-format off
  const std::pair<const char*, Bytes> cases[] = {
      {"the carrier's root as content", BlockOf(Words({{Reference, "[CLIPROOT]"}}))},
      {"the carrier's root elsewhere", BlockOf(Words({a}), Words({{RootName, "a"},
                                                                  DefinitionWords("[CLIPROOT]")}))},
      {"a default insertion", BlockOf(Words({a}), Words({{BeginParameterEntity, "#DEFAULT"},
                                                         EndEntity}))},
      {"an occurrence of nothing", BlockOf(Words({ZeroOrMore, {OrderedGroup, 1}, {Exclusion, 1}}))},
      {"an occurrence of an empty insertion", BlockOf(Words({{BeginInsertion, "g"},
                                                             {EndInsertion, "g"}, OneOrMore}))},
      {"a connector short of operands", BlockOf(Words({a, {OrderedGroup, 2}}))},
      {"CDATA in a connector", BlockOf(Words({Cdata, a, {SelectionGroup, 2}}))},
      {"an inclusion before the content", BlockOf(Words({{IncludedElement, "b"}, {Inclusion, 1},
                                                         Pcdata}))},
      {"two content tokens without a group", BlockOf(Words({a, {Reference, "b"}}))},
      {"a group in a group", BlockOf(Words({{Reference, "%g"}}),
                                     DefinitionWords("%g", {{Reference, "%h"}}))},
  };
  // clang-format on
  for (const auto& [fault, block] : cases) {
    SCOPED_TRACE(fault);
    // The block goes through the clipboard, so these cases take the same way in as data from
    // another program.
    Put(block);
    const PastedSubtree pasted = clipboard.Paste(nullptr, /*caseSensitive=*/true);
    EXPECT_EQ(pasted.tree, nullptr);
    EXPECT_EQ(pasted.error, StringId::ClipboardDataInvalid);
  }
}

// "a" with a list of the attributes given, for the element "a" unless another object is given.
Bytes ListBlock(std::initializer_list<StreamPiece> attributes,
                const StreamPiece& object = {AttListElement, "a"}) {
  // Within the list the attributes come first and the object they belong to last. The content is a
  // single reference to "a", so the list is what a test varies.
  return BlockOf(Words({{Reference, "a"}}),
                 Words({BeginAttList, Words(attributes), object, EndAttList}));
}

StreamWords AttributeOf(std::string_view name, std::initializer_list<StreamPiece> parts) {
  return Words({{BeginAttribute, name}, Words(parts), EndAttribute});
}

// The block of an attribute whose CDATA default holds the characters.
Bytes DefaultBlock(std::u16string_view value) {
  // Named passes the characters on as they are, so malformed text reaches the default value; the
  // count of 1 matches the single value given.
  return ListBlock(
      {AttributeOf("at", {DeclaredCdata, Named(DefaultValue, value), {DefaultValueCount, 1}})});
}

// The program writes each byte of UTF-8 as a word, widened with its sign.
TEST_F(SubtreeClipboardTest, RefusesTextInAFormThatTheProgramNeverWrites) {
  using Text = std::u16string_view;
  const StreamPiece a{Reference, "a"};
  // The part goes between the content and the name of a definition that is sound without it.
  const auto described = [&](StreamPiece part) {
    return BlockOf(
        Words({a}),
        Words(
            {BeginDefinition, ContentFollows, Pcdata, part, {DefinitionName, "a"}, EndDefinition}));
  };
  // As with names, each place that carries free text is tried on its own. The identifiers of a
  // data type share one row and both get the faulty text.
  const struct {
    const char* place;
    std::function<Bytes(Text)> block;
  } places[] = {
      {"a title", [&](Text t) { return described(Named(Title, t)); }},
      {"a line of a description",
       [&](Text t) {
         return described(Words({BeginLine, Named(LineText, t), EndLine}));
       }},
      {"a CDATA default", DefaultBlock},
      {"an attribute's title",
       [](Text t) {
         return ListBlock({AttributeOf("at", {DeclaredCdata, DefaultImplied, Named(Title, t)})});
       }},
      {"a data type's identifier",
       [&](Text t) {
         return BlockOf(Words({a}), Words({{BeginDataType, "t"},
                                           Named(DataTypePublicId, t),
                                           Named(DataTypeSystemId, t),
                                           EndDataType}));
       }},
      {"a substitution's value",
       [&](Text t) {
         return BlockOf(Words({a}),
                        Words({{BeginGeneralEntity, "e"}, Named(LocalText, t), EndEntity}));
       }},
      {"a data attribute's value",
       [&](Text t) {
         return BlockOf(Words({a}), Words({{BeginGeneralEntity, "e"},
                                           {EntitySystemId, "e.png"},
                                           ExternalNdata,
                                           {EntityDataType, "png"},
                                           {DataAttribute, "n"},
                                           Named(DataAttributeValue, t),
                                           {DataAttributeValueCount, 1},
                                           {DataAttributeCount, 1},
                                           EndEntity}));
       }},
  };
  // Has sequences of two, three and four bytes. Widening with the sign turns the byte 0xC3 into
  // 0xFFC3, so a word of 0x00C3 cannot come from the program; the last two faults depend on that
  // difference.
  const std::u16string copied = String("caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80").CopyToWide();
  const std::u16string faults[] = {
      u"caf\xE9",                           // a lone high word
      String("caf\xE9").CopyToWide(),       // a lone byte of 0x80 or more
      String("caf\xC3").CopyToWide(),       // a sequence cut short
      String("\xC1\xA9").CopyToWide(),      // an overlong form
      String("\xED\xA0\x80").CopyToWide(),  // a surrogate
      u"\xC3\xA9",                          // bytes of UTF-8 widened without their sign
      u"caf\x20AC",                         // a word above 0xFF that is no widened byte
  };
  for (const auto& [place, block] : places) {
    SCOPED_TRACE(place);
    // Well-formed text must paste here first, or a refusal would say nothing about the text.
    Put(block(copied));
    ASSERT_TRUE(clipboard.Paste(nullptr, /*caseSensitive=*/true).tree);
    for (const std::u16string& fault : faults) {
      // Logs the index of the fault, since its text may not be printable.
      SCOPED_TRACE(&fault - faults);
      Put(block(fault));
      const PastedSubtree pasted = clipboard.Paste(nullptr, /*caseSensitive=*/true);
      EXPECT_EQ(pasted.tree, nullptr);
      EXPECT_EQ(pasted.error, StringId::ClipboardDataInvalid);
    }
  }
}

TEST_F(SubtreeClipboardTest, RefusesAttributesThatTheAttributeDialogWouldRefuse) {
  // A default of one value, fit for CDATA but neither a member of the "gif" group nor allowed next
  // to DefaultImplied, which is how the two cases that use it fail.
  const StreamWords value = Words({{DefaultValue, "v"}, {DefaultValueCount, 1}});
  // clang-format off
  const std::pair<const char*, StreamWords> cases[] = {
      {"members that no group takes, and a default outside them",
       Words({{NameMember, "a b"}, {NameMember, "x,y"}, {NameMember, "\"'"}, {NameMember, ""},
              {NameGroup, 4}, {DefaultValue, "zzz"}, {DefaultValueCount, 1}, DefaultFixed})},
      {"a member with a blank", Words({{NameMember, "a b"}, {NameGroup, 1}, DefaultImplied})},
      {"an empty member", Words({{NameMember, ""}, {NameGroup, 1}, DefaultImplied})},
      {"a member twice", Words({{NameMember, "a"}, {NameMember, "a"}, {NameGroup, 2},
                                DefaultImplied})},
      {"a group without members", Words({{NameGroup, 0}, DefaultImplied})},
      {"a default outside the group", Words({{NameMember, "a"}, {NameGroup, 1},
                                             {DefaultValue, "zzz"}, {DefaultValueCount, 1},
                                             DefaultFixed})},
      {"data types that are no names", Words({{NotationMember, "1tiff"}, {NotationGroup, 1},
                                              DefaultImplied})},
      {"a default that is no data type of the group",
       Words({{NotationMember, "gif"}, {NotationGroup, 1}, value})},
      {"members of a type without them", Words({{NameMember, "a"}, DeclaredCdata,
                                                DefaultImplied})},
      {"no declared value", Words({DefaultImplied})},
      {"a number that is no number", Words({DeclaredNumber, {DefaultValue, "abc"},
                                            {DefaultValueCount, 1}})},
      {"a name that is no name", Words({DeclaredName, {DefaultValue, "1a"},
                                        {DefaultValueCount, 1}})},
      {"an empty name", Words({DeclaredId, {DefaultValue, ""}, {DefaultValueCount, 1}})},
      {"a name token that is none", Words({DeclaredNmtoken, {DefaultValue, "a_b"},
                                           {DefaultValueCount, 1}})},
      {"a number token that is none", Words({DeclaredNutoken, {DefaultValue, "a1"},
                                             {DefaultValueCount, 1}})},
      {"a letter only by narrowing", Words({DeclaredName, Named(DefaultValue, u"\x0141"),
                                            {DefaultValueCount, 1}})},
      {"a member only by narrowing", Words({Named(NameMember, u"\x0141"), {NameGroup, 1},
                                            DefaultImplied})},
      {"no value for the default", Words({DeclaredCdata, {DefaultValueCount, 0}})},
      {"two values for a type of one", Words({DeclaredCdata, {DefaultValue, "a"},
                                              {DefaultValue, "b"}, {DefaultValueCount, 2}})},
      {"a value for a default without one", Words({DeclaredCdata, value, DefaultImplied})},
      {"an empty list of values", Words({DeclaredNames, {DefaultValueCount, 0}, DefaultFixed})},
      {"a list of values with one twice", Words({DeclaredNumbers, {DefaultValue, "1"},
                                                 {DefaultValue, "1"}, {DefaultValueCount, 2}})},
      {"a list of values with one unfit", Words({DeclaredNumbers, {DefaultValue, "1"},
                                                 {DefaultValue, "x"}, {DefaultValueCount, 2}})},
  };
  // Mark the near side of the rules: a CDATA default may be empty or hold blanks, members of a
  // name group may start with a digit although data types may not, a default inside a group must
  // be one of its members, and the number tokens "1a" and "2" may stand together as a list because
  // they differ.
  const StreamWords fits[] = {
      Words({DeclaredCdata, {DefaultValue, ""}, {DefaultValueCount, 1}}),
      Words({DeclaredCdata, {DefaultValue, "any téxt "}, {DefaultValueCount, 1}, DefaultFixed}),
      Words({{NameMember, "1st"}, {NameMember, "2nd"}, {NameGroup, 2}, {DefaultValue, "2nd"},
             {DefaultValueCount, 1}}),
      Words({{NotationMember, "gif"}, {NotationGroup, 1}, {DefaultValue, "gif"},
             {DefaultValueCount, 1}}),
      Words({DeclaredNutokens, {DefaultValue, "1a"}, {DefaultValue, "2"}, {DefaultValueCount, 2},
             DefaultFixed}),
      Words({DeclaredNumber, DefaultRequired}),
      Words({DeclaredNumber, {DefaultValue, "1"}, {DefaultValueCount, 1}}),
  };
  // clang-format on
  // A list for a data type holds its attributes to the same rules.
  const std::pair<const char*, StreamPiece> lists[] = {{"for an element", {AttListElement, "a"}},
                                                       {"for a data type", {AttListDataType, "t"}}};
  for (const auto& [owner, object] : lists) {
    SCOPED_TRACE(owner);
    // The fitting attributes come first, to show that the list is accepted for this kind of object
    // before the refusals are counted.
    for (const StreamWords& parts : fits) {
      // The index in the table stands in for a name, which these rows lack.
      SCOPED_TRACE(&parts - fits);
      Put(ListBlock({AttributeOf("at", {parts})}, object));
      EXPECT_TRUE(clipboard.Paste(nullptr, /*caseSensitive=*/true).tree);
    }
    for (const auto& [fault, parts] : cases) {
      SCOPED_TRACE(fault);
      // The faulty parts sit in a list with one attribute of a good name, so neither the name nor
      // a clash with another attribute can explain the refusal.
      Put(ListBlock({AttributeOf("at", {parts})}, object));
      const PastedSubtree pasted = clipboard.Paste(nullptr, /*caseSensitive=*/true);
      EXPECT_EQ(pasted.tree, nullptr);
      EXPECT_EQ(pasted.error, StringId::ClipboardDataInvalid);
    }
  }
}

// The carrier keeps names as they came, but the model that takes them may not tell cases apart.
TEST_F(SubtreeClipboardTest, HoldsAttributesToTheCaseSettingOfTheModelThatTakesThem) {
  // The pairs differ in case alone: "Id" and "id", or "A" and "a". They are distinct for a model
  // that tells cases apart and duplicates for one that does not.
  const std::pair<const char*, Bytes> cases[] = {
      {"two attributes of one name",
       ListBlock({AttributeOf("Id", {DeclaredId, DefaultImplied}),
                  AttributeOf("id", {DeclaredCdata, DefaultImplied})})},
      {"a member twice",
       ListBlock({AttributeOf(
           "at", {{NameMember, "A"}, {NameMember, "a"}, {NameGroup, 2}, DefaultImplied})})},
      {"a default value twice",
       ListBlock({AttributeOf(
           "at",
           {DeclaredNames, {DefaultValue, "A"}, {DefaultValue, "a"}, {DefaultValueCount, 2}})})},
  };
  for (const auto& [fault, block] : cases) {
    SCOPED_TRACE(fault);
    Put(block);
    // The same block has to pass with one setting and fail with the other, so the check must use
    // the setting of the receiving model, passed to Paste, and not one stored in the block.
    EXPECT_TRUE(clipboard.Paste(nullptr, /*caseSensitive=*/true).tree);
    EXPECT_EQ(clipboard.Paste(nullptr, /*caseSensitive=*/false).error,
              StringId::ClipboardDataInvalid);
  }

  // The opposite effect: the default "A" matches the member "a" just when case is ignored, so here
  // the looser setting is the one that accepts.
  Put(ListBlock({AttributeOf(
      "at", {{NameMember, "a"}, {NameGroup, 1}, {DefaultValue, "A"}, {DefaultValueCount, 1}})}));
  EXPECT_FALSE(clipboard.Paste(nullptr, /*caseSensitive=*/true).tree);
  EXPECT_TRUE(clipboard.Paste(nullptr, /*caseSensitive=*/false).tree);
}

// Find/Replace makes names of up to 80 characters, and a default substitution is "#DEFAULT".
TEST_F(SubtreeClipboardTest, PastesWhatTheProgramCopies) {
  // One letter, 78 more and a digit make 80 characters. The group's reference has the "%" on top
  // of that, so its limit must allow 81.
  const std::string longest = "a" + std::string(78, 'b') + "9";
  Define(*model, "holder", "(" + longest + ", %" + longest + ")");
  ASSERT_TRUE(Copy(NodeIn(*model, "holder", "(" + longest + ", %" + longest + ")")).copied);
  const ShadowNode* tree = clipboard.Paste(nullptr, /*caseSensitive=*/true).tree;
  ASSERT_TRUE(tree);
  EXPECT_EQ(ToNotation(*tree->ModelNode()), "(" + longest + ", %" + longest + ")");

  // The default name is taken in lower case too, and for a substitution; the grammar test above
  // has "#DEFAULT" refused for an insertion.
  Put(BlockOf(Words({{Reference, "a"}}),
              Words({{BeginGeneralEntity, "#default"}, {LocalText, "x"}, EndEntity})));
  EXPECT_TRUE(clipboard.Paste(nullptr, /*caseSensitive=*/true).tree);

  // An occurrence that the shelf dropped on its own, as a copy writes it.
  Put(BlockOf(Words({EmptyMarker, ZeroOrOne})));
  tree = clipboard.Paste(nullptr, /*caseSensitive=*/true).tree;
  ASSERT_TRUE(tree);
  // The marker stands where the operand would be. It satisfies the occurrence, unlike the case of
  // an occurrence of nothing above, but must not turn into a child of the pasted node.
  EXPECT_EQ(tree->ModelNode()->Kind(), NodeKind::ZeroOrOne);
  EXPECT_FALSE(tree->ModelNode()->FirstChild());
}

TEST_F(SubtreeClipboardTest, PastesEveryDefinitionOfTheSamples) {
  for (const SampleModel sample : SampleModelTable) {
    const std::unique_ptr<Model> source = LoadSample(sample);
    // Each sample is written and read under both settings, as the stricter checks for duplicates
    // must not turn away what a real model holds.
    for (const bool caseSensitive : {true, false}) {
      source->SetCaseSensitive(caseSensitive);
      for (ElementNode* definition : source->Definitions()) {
        SCOPED_TRACE(testing::Message()
                     << definition->Name().Text() << (caseSensitive ? ", with case" : ""));
        Bytes block;
        // Write and Read work on bytes in memory, so the loop over the definitions leaves the
        // clipboard out. An assertion is used here because a failed write leaves no block worth
        // reading.
        ASSERT_TRUE(
            SubtreeClipboard::Write(*MirrorModelSubtree(definition), nullptr, block).copied);
        EXPECT_TRUE(clipboard.Read(block, nullptr, caseSensitive).tree);
      }
    }
  }
}

// What another program puts on the clipboard reaches no model that the user sees.
TEST_F(AppTest, APasteOfWhatNoDialogTakesLeavesTheModelAsItWas) {
  // One or more blocks for each family of faults above: names, grammar, attributes, duplicates by
  // case, and text. The word 0xFFC3 in the last is a widened byte in the right form, but its
  // sequence breaks off there.
  const Bytes blocks[] = {
      BlockOf(Words({{Reference, "me o"}})),
      BlockOf(Words({{Reference, "me\x01o"}})),
      BlockOf(Words({{Reference, "me\no"}})),
      BlockOf(Words({{Reference, "#PCDATA"}})),
      BlockOf(Words({{Reference, "[CLIPROOT]x"}})),
      BlockOf(Named(Reference, u"\xFFFF")),
      BlockOf(Words({{Reference, std::string(10'000, 'a')}})),
      BlockOf(Words({{Reference, "a"}}), DefinitionWords("%me o")),
      BlockOf(Words({ZeroOrMore, {OrderedGroup, 1}, {Exclusion, 1}})),
      ListBlock({AttributeOf("at", {{NameMember, "a b"},
                                    {NameMember, "x,y"},
                                    {NameMember, "\"'"},
                                    {NameMember, ""},
                                    {NameGroup, 4},
                                    {DefaultValue, "zzz"},
                                    {DefaultValueCount, 1},
                                    DefaultFixed})}),
      ListBlock(
          {AttributeOf("at", {DeclaredNumber, {DefaultValue, "abc"}, {DefaultValueCount, 1}})}),
      // The sample tells no cases apart.
      ListBlock({AttributeOf("Id", {DeclaredId, DefaultImplied}),
                 AttributeOf("id", {DeclaredCdata, DefaultImplied})}),
      DefaultBlock(u"caf\xE9"),
      BlockOf(Words({{Reference, "a"}}), DefinitionWords("a", {Named(Title, u"caf\xFFC3")})),
  };
  // Each paste keeps the model, its modified flag and both stacks of its journal as they are.
  const auto refuseEach = [&] {
    // Taken once before the loop and not per block, so that a small change made by one paste
    // cannot become the measure for the next.
    const std::string before = Snapshot(Memo());
    const bool modified = Memo().IsModified();
    const bool couldUndo = Memo().Journal().CanUndo();
    const bool couldRedo = Memo().Journal().CanRedo();
    for (const Bytes& block : blocks) {
      SCOPED_TRACE(&block - blocks);
      platform::Clipboard().Put("VTM0", block);
      // Selects the same node before each paste, so that the key has a target and a refusal comes
      // from the data.
      Select("header", "date?");
      // Discards beeps from before, so that the one counted below belongs to the paste.
      driver.TakeBeeps();
      driver.Press(Shift(Key::Down));
      EXPECT_EQ(Status(), "The data on the clipboard is invalid.");
      EXPECT_EQ(driver.TakeBeeps(), 1);
      // Comparing the model is not enough: a paste that was made and then undone would give the
      // same snapshot but could leave its mark on the modified flag or the journal, hence the
      // checks that follow.
      EXPECT_EQ(Snapshot(Memo()), before);
      EXPECT_EQ(Memo().IsModified(), modified);
      EXPECT_EQ(Memo().Journal().CanUndo(), couldUndo);
      EXPECT_EQ(Memo().Journal().CanRedo(), couldRedo);
      // The view has its own tree of shadow nodes, which has to match the model after the refusal
      // as well.
      EXPECT_TRUE(MirrorsItsModel(MemoView()));
    }
  };
  const std::string original = Snapshot(Memo());
  // The first round runs on a model without changes, where a stray edit would set the modified
  // flag.
  refuseEach();
  EXPECT_FALSE(Memo().IsModified());

  // Now with a change to undo and another to redo.
  Select("header", "date?");
  // Copies a good subtree and pastes it twice. Undoing the second paste leaves one edit to undo
  // and one to redo. The states are kept as they arise, to compare with later.
  driver.Press(Ctrl('C'));
  driver.Press(Shift(Key::Down));
  const std::string changed = Snapshot(Memo());
  driver.Press(Shift(Key::Down));
  const std::string redone = Snapshot(Memo());
  driver.Press(Ctrl('Z'));
  // These assertions guard the second round: without a real change and something to redo it would
  // prove no more than the first.
  ASSERT_EQ(Snapshot(Memo()), changed);
  ASSERT_NE(changed, original);
  ASSERT_TRUE(Memo().Journal().CanRedo());
  // Now a paste that recorded an edit would also cost the journal its redo, which the flags and
  // the steps below would show.
  refuseEach();
  EXPECT_TRUE(Memo().IsModified());
  // The flags say just that a step exists. Running the steps shows that they still lead to the
  // same states: forward to the second paste, then back twice to the start, with nothing left to
  // undo.
  driver.Press(Ctrl('R'));
  EXPECT_EQ(Snapshot(Memo()), redone);
  driver.Press(Ctrl('Z'));
  driver.Press(Ctrl('Z'));
  EXPECT_EQ(Snapshot(Memo()), original);
  EXPECT_FALSE(Memo().Journal().CanUndo());
}

}  // namespace
}  // namespace varnolt
