#include "model/stream/model_builder.h"

#include <gmock/gmock.h>

#include "model/stream/model_streamer.h"
#include "support/model/model_notation.h"
#include "support/model/streams.h"

namespace varnolt {
namespace {

using enum StreamCode;
using testing::ElementsAre;

class ModelBuilderTest : public testing::Test {
 protected:
  void Build(std::initializer_list<StreamPiece> pieces, BuilderOptions options = {}) {
    EXPECT_TRUE(ReadWords(model, Words({Words(pieces), EndOfStream}), options).Clean());
  }
  const String& TitleOf(std::string_view name) { return model.FindDefinition(name)->Title(); }

  Model model;
};

TEST(ModelBuilderContentTest, ContentIsJoinedInPostfixOrderAndSimplified) {
  const StreamPiece a{Reference, "a"};
  const StreamPiece b{Reference, "b"};
  const std::pair<StreamWords, const char*> cases[] = {
      {Words({a, b, ZeroOrOne, {SelectionGroup, 2}}), "(a | b?)"},
      {Words({a, {OrderedGroup, 0}, {UnorderedGroup, 2}}), "(a & (,))"},
      {Words({Pcdata, ZeroOrMore}), "#PCDATA"},
      {Words({a, OneOrMore, OneOrMore}), "a+"},
      {Words({a, ZeroOrOne, OneOrMore, ZeroOrOne}), "a*"},
      {Words({a, StreamCode{0x0FFF}, {Error, "ignored"}, EndOfModel}), "a"},
  };
  for (const auto& [content, expected] : cases) {
    Model model;
    EXPECT_TRUE(ReadWords(model, Words({DefinitionWords("e", {content}), EndOfStream})).Clean());
    EXPECT_EQ(ContentOf(model, "e"), expected);
  }
}

TEST_F(ModelBuilderTest, FurtherNamesGetTheirOwnCopyOfTheContent) {
  Build({DefinitionWords("d", {Empty}),
         BeginDefinition,
         {OmittedTags, 2},
         {Reference, "a"},
         {Title, "Bee"},
         BeginLine,
         {LineText, "Shared."},
         EndLine,
         {DefinitionName, "b"},
         {DefinitionName, "c"},
         {DefinitionName, "d"},
         EndDefinition});

  EXPECT_EQ(NamesIn(model.Elements()), "b c d a");
  EXPECT_EQ(model.GetRootName(), "b");
  EXPECT_EQ(TitleOf("b"), "Bee");
  for (const char* name : {"c", "d"}) {
    EXPECT_EQ(ContentOf(model, name), "a");
    EXPECT_EQ(TitleOf(name), name);
    EXPECT_EQ(model.FindDefinition(name)->OmitTagFlags(), kOmitStartTag);
    EXPECT_THAT(model.FindDefinition(name)->Description(), ElementsAre("Shared."));
  }
}

TEST_F(ModelBuilderTest, TheFirstDeclarationOfANameKeepsItsContent) {
  Build({DefinitionWords("e", {Pcdata, BeginLine, {LineText, "First"}, EndLine}),
         DefinitionWords("e", {Any, {Title, "Second"}, BeginLine, {LineText, "Later"}, EndLine}),
         {BeginGeneralEntity, "s"},
         {LocalText, "first"},
         EndEntity,
         {BeginGeneralEntity, "s"},
         ExternalNdata,
         {EntityDataType, "png"},
         EndEntity});

  EXPECT_EQ(ContentOf(model, "e"), "#PCDATA");
  EXPECT_EQ(TitleOf("e"), "Second");
  EXPECT_THAT(model.FindDefinition("e")->Description(), ElementsAre("First"));
  EXPECT_EQ(model.FindEntity("s", false)->Type(), EntityType::LocalText);
  EXPECT_TRUE(model.DataTypes().IsEmpty());
}

TEST_F(ModelBuilderTest, LinesAreSplitAndTrimmedAndStandInForATitle) {
  Build({BeginDefinition,
         ContentFollows,
         BeginLine,
         {LineText, " \r  two \t wo"},
         {LineText, "rds \r"},
         BeginLine,
         {LineText, "last"},
         EndLine,
         {DefinitionName, "e"},
         EndDefinition,
         BeginHeader,
         {ModelName, "Too late"},
         EndHeader});

  EXPECT_THAT(model.FindDefinition("e")->Description(), ElementsAre("", "two words", "", "last"));
  EXPECT_EQ(TitleOf("e"), "two words");
  EXPECT_EQ(model.FindDefinition("e")->OmitTagFlags(), DefaultOmissions());
  EXPECT_EQ(model.Name(), "");
}

TEST_F(ModelBuilderTest, AGivenTitleDisplacesADefaultOneButNoOtherGivenOne) {
  Build({DefinitionWords("a", {{Reference, "b"}, {Title, "B"}}),
         DefinitionWords("b", {{Reference, "c"}, {Title, "a"}}),
         DefinitionWords("d", {{Title, "c"}}), DefinitionWords("e", {{Title, "A"}})});

  EXPECT_EQ(TitleOf("a"), "B");
  EXPECT_EQ(TitleOf("b"), "a");
  EXPECT_EQ(TitleOf("c"), "c-000");
  EXPECT_EQ(TitleOf("d"), "c");
  EXPECT_EQ(TitleOf("e"), "e");
}

TEST_F(ModelBuilderTest, InsertedContentBecomesNamedGroups) {
  Build({InsertionStream()});

  EXPECT_EQ(ContentOf(model, "p"), "%inline+");
  EXPECT_EQ(ContentOf(model, "q"), "(%inline, b, i)");
  EXPECT_EQ(ContentOf(model, "br"), "EMPTY");
  EXPECT_EQ(ContentOf(model, "table"), "#PCDATA");
  EXPECT_EQ(NamesIn(model.NamedGroupTable()), "%inline");
  EXPECT_EQ(ContentOf(model, "%inline"), "(b | i)");

  EXPECT_EQ(TitleOf("%inline"), "Inline");
  EXPECT_THAT(model.FindDefinition("%inline")->Description(), ElementsAre("Marks."));
  EXPECT_EQ(model.FindEntity("inline", true), nullptr);
  EXPECT_TRUE(model.Insertions().IsEmpty());
}

TEST_F(ModelBuilderTest, OptionsSkipInsertedDeclarationsAndKeepEmptyGroups) {
  Build({InsertionStream()}, {.keepInsertedDeclarations = false, .keepEmptyNamedGroups = true});

  EXPECT_EQ(model.FindDefinition("table"), nullptr);
  EXPECT_THAT(model.Insertions(), ElementsAre(model.FindEntity("tables", true)));
  EXPECT_EQ(NamesIn(model.NamedGroupTable()), "%inline %none %pair");
}

TEST_F(ModelBuilderTest, NoMarkerMovesIntoANamedGroup) {
  Build({DefinitionWords("e", {{BeginInsertion, "outer"},
                               {BeginInsertion, "inner"},
                               {Reference, "a"},
                               {Reference, "b"},
                               {EndInsertion, "inner"},
                               {OrderedGroup, 2},
                               {EndInsertion, "outer"}})});
  EXPECT_EQ(ContentOf(model, "%outer"), "(a, b)");
  EXPECT_EQ(FindFlaw(model), "");
}

TEST(ModelBuilderAttributeTest, NamesAndValuesDifferUnderTheModelsCaseSetting) {
  const auto attribute = [](std::string_view name, std::initializer_list<StreamPiece> parts) {
    return Words({{BeginAttribute, name}, Words(parts), EndAttribute});
  };
  const struct {
    const char* what;
    StreamWords attributes;
    bool takenWithCase;  // or only without
  } cases[] = {
      {"two attributes of one name",
       Words({attribute("Id", {DeclaredId, DefaultImplied}),
              attribute("id", {DeclaredCdata, DefaultImplied})}),
       true},
      {"a member twice",
       attribute("at", {{NameMember, "A"}, {NameMember, "a"}, {NameGroup, 2}, DefaultImplied}),
       true},
      {"a default of the group",
       attribute("at",
                 {{NameMember, "A"}, {NameGroup, 1}, {DefaultValue, "a"}, {DefaultValueCount, 1}}),
       false},
  };
  for (const auto& [what, attributes, takenWithCase] : cases) {
    for (const bool caseSensitive : {true, false}) {
      SCOPED_TRACE(testing::Message() << what << (caseSensitive ? ", with case" : ""));
      Model model;
      model.SetCaseSensitive(caseSensitive);
      const StreamWords words =
          Words({BeginAttList, attributes, {AttListElement, "e"}, EndAttList, EndOfStream});
      EXPECT_EQ(ReadWords(model, words).Clean(), caseSensitive == takenWithCase);
      EXPECT_EQ(FindFlaw(model), "");
    }
  }
}

TEST_F(ModelBuilderTest, ABareSubtreeGoesToTheResult) {
  const auto source = ModelOf({{"e", "(a, (b | %empty)+)"}});
  auto streamer = ModelStreamer::ModelStreamerSubtree(*NodeIn(*source, "e", "(b | %empty)+"), true);
  std::unique_ptr<ModelNode> subtree;
  Build({Record(streamer)}, {.result = &subtree});

  ASSERT_NE(subtree, nullptr);
  EXPECT_EQ(ToNotation(*subtree), "(b | %empty)+");
}

}  // namespace
}  // namespace varnolt
