#include "app/subtree_clipboard.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gui/clipboard.h"
#include "support/app/app_test.h"
#include "support/model/model_notation.h"
#include "support/model/streams.h"
#include "support/window/driver.h"

namespace varnolt {
namespace {

using Bytes = std::vector<std::uint8_t>;
using enum StreamCode;

// What another program might put on the clipboard: a carrier whose root holds the content, and
// further declarations; the shape is the content's first item alone.
Bytes BlockOf(const StreamWords& content, const StreamWords& declarations = {}) {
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
    return SubtreeClipboard::Copy(*MirrorModelSubtree(node), nullptr);
  }
  static Bytes Block() { return platform::Clipboard().Get("VTM0").value_or(Bytes()); }
  static void Put(const Bytes& block) { platform::Clipboard().Put("VTM0", block); }
  static std::size_t NodeCountOffset(const Bytes& block) {
    return 2 + 2 * (block[0] | block[1] << 8);
  }

  platform::Driver driver;
  std::unique_ptr<Model> model = ModelOf({{"doc", "((a, b), c)"}, {"a", "#PCDATA"}});
  SubtreeClipboard clipboard;
};

TEST_F(SubtreeClipboardTest, CarriesASubtreeWithItsShapeAndDefinitions) {
  EXPECT_FALSE(SubtreeClipboard::CanPaste());
  EXPECT_EQ(clipboard.Paste(nullptr).error, StringId::ClipboardGetFailed);

  auto shown = MirrorModelSubtree(NodeIn(*model, "doc", "(a, b)"));
  shown->FirstChild()->Adopt(MirrorModelSubtree(NodeIn(*model, "a", "#PCDATA")));
  ASSERT_TRUE(SubtreeClipboard::Copy(*shown, nullptr).copied);
  const Bytes block = Block();
  EXPECT_THAT(Bytes(block.begin() + NodeCountOffset(block), block.end() - 100),
              testing::ElementsAre(4, 0, 2, 3, 0, 0));

  shown.reset();
  model.reset();
  const ShadowNode* tree = clipboard.Paste(nullptr).tree;
  ASSERT_TRUE(tree);
  EXPECT_EQ(ToNotation(*tree->ModelNode()), "(a, b)");
  EXPECT_EQ(ToNotation(*tree->FirstChild()->ModelNode()->Target()), "#PCDATA");
}

TEST_F(SubtreeClipboardTest, TakesAtMostFiveHundredNodes) {
  std::string members = "e";
  for (int i = 1; i < 499; ++i) members += ", e";
  ASSERT_TRUE(Copy(Define(*model, "full", "(" + members + ")")->FirstChild()).copied);
  const Bytes before = Block();
  EXPECT_TRUE(clipboard.Paste(nullptr).tree);

  EXPECT_EQ(Copy(Define(*model, "over", "(" + members + ", e)")->FirstChild()).error,
            StringId::TreeTooBigToClip);
  EXPECT_EQ(Block(), before);
}

TEST_F(SubtreeClipboardTest, SaysSoWhenTheClipboardIsInUse) {
  const platform::Clipboard inUse;
  EXPECT_EQ(Copy(NodeIn(*model, "doc", "c")).error, StringId::ClipboardNotOpened);
  EXPECT_EQ(clipboard.Paste(nullptr).error, StringId::ClipboardNotOpened);
}

TEST_F(SubtreeClipboardTest, RefusesADamagedBlock) {
  ASSERT_TRUE(Copy(NodeIn(*model, "doc", "(a, b)")).copied);
  const Bytes good = Block();
  const std::size_t count = NodeCountOffset(good);
  const StringId badData = StringId::ClipboardDataInvalid;
  const StringId badTree = StringId::ClipboardTreeInvalid;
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
    Bytes block = good;
    apply(block);
    Put(block);
    const PastedSubtree pasted = clipboard.Paste(nullptr);
    EXPECT_EQ(pasted.tree, nullptr) << damage;
    EXPECT_EQ(pasted.error, error) << damage;
  }
}

StreamWords Named(StreamCode code, std::u16string_view name) {
  StreamWords words{StreamWord(code)};
  words.insert(words.end(), name.begin(), name.end());
  words.push_back(0);
  return words;
}

TEST_F(SubtreeClipboardTest, RefusesNamesThatTheDialogsWouldRefuse) {
  using Name = std::u16string_view;
  const StreamPiece a{Reference, "a"};
  const auto definition = [](StreamPiece name) {
    return Words({BeginDefinition, ContentFollows, Pcdata, name, EndDefinition});
  };
  const auto list = [](StreamPiece object) { return Words({BeginAttList, object, EndAttList}); };
  const auto entity = [](StreamPiece name) { return Words({name, {LocalText, "x"}, EndEntity}); };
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
  const struct {
    const char* place;
    std::function<Bytes(Name)> block;
  } places[] = {
      {"a reference", [](Name n) { return BlockOf(Named(Reference, n)); }},
      {"a group's reference",
       [](Name n) { return BlockOf(Named(Reference, std::u16string(u"%") + std::u16string(n))); }},
      {"an exclusion",
       [](Name n) {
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
         return BlockOf(Words({a}), Words({BeginDefinition,
                                           ContentFollows,
                                           Pcdata,
                                           {DefinitionName, "a"},
                                           Named(DefinitionName, n),
                                           EndDefinition}));
       }},
      {"an insertion",
       [&](Name n) {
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
  const std::u16string letters(10'000, u'a');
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
    Put(block(longest));
    ASSERT_TRUE(clipboard.Paste(nullptr).tree);
    for (const Name name : badNames) {
      SCOPED_TRACE(testing::PrintToString(std::u16string(name.substr(0, 20))));
      Put(block(name));
      const PastedSubtree pasted = clipboard.Paste(nullptr);
      EXPECT_EQ(pasted.tree, nullptr);
      EXPECT_EQ(pasted.error, StringId::ClipboardDataInvalid);
    }
  }
}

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
    Put(block);
    const PastedSubtree pasted = clipboard.Paste(nullptr);
    EXPECT_EQ(pasted.tree, nullptr);
    EXPECT_EQ(pasted.error, StringId::ClipboardDataInvalid);
  }
}

// Find/Replace makes names of up to 80 characters, and a default substitution is "#DEFAULT".
TEST_F(SubtreeClipboardTest, PastesWhatTheProgramCopies) {
  const std::string longest = "a" + std::string(78, 'b') + "9";
  Define(*model, "holder", "(" + longest + ", %" + longest + ")");
  ASSERT_TRUE(Copy(NodeIn(*model, "holder", "(" + longest + ", %" + longest + ")")).copied);
  const ShadowNode* tree = clipboard.Paste(nullptr).tree;
  ASSERT_TRUE(tree);
  EXPECT_EQ(ToNotation(*tree->ModelNode()), "(" + longest + ", %" + longest + ")");

  Put(BlockOf(Words({{Reference, "a"}}),
              Words({{BeginGeneralEntity, "#default"}, {LocalText, "x"}, EndEntity})));
  EXPECT_TRUE(clipboard.Paste(nullptr).tree);

  // An occurrence that the shelf dropped on its own, as a copy writes it.
  Put(BlockOf(Words({EmptyMarker, ZeroOrOne})));
  tree = clipboard.Paste(nullptr).tree;
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->ModelNode()->Kind(), NodeKind::ZeroOrOne);
  EXPECT_FALSE(tree->ModelNode()->FirstChild());
}

// What another program puts on the clipboard reaches no model that the user sees.
TEST_F(AppTest, APasteOfWhatNoDialogTakesLeavesTheModelAsItWas) {
  const std::string before = Snapshot(Memo());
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
  };
  for (const Bytes& block : blocks) {
    SCOPED_TRACE(&block - blocks);
    platform::Clipboard().Put("VTM0", block);
    Select("header", "date?");
    driver.TakeBeeps();
    driver.Press(Shift(Key::Down));
    EXPECT_EQ(Status(), "The data on the clipboard is invalid.");
    EXPECT_EQ(driver.TakeBeeps(), 1);
    EXPECT_EQ(Snapshot(Memo()), before);
    EXPECT_FALSE(Memo().IsModified());
    EXPECT_FALSE(Memo().Journal().CanUndo());
    EXPECT_TRUE(MirrorsItsModel(MemoView()));
  }
}

}  // namespace
}  // namespace varnolt
