/*
 * These cases build reports from small models and compare their tables as text, with one string
 * per row and its cells joined by bars. The helpers open a report for a model and a set of options
 * and take the sections from its document. Blank leading cells mean that a row continues the group
 * above it, and blank cells at the end of a row are left off. The sample memorandum covers the
 * usual content of each report kind; models built in place cover ranges, repeated references,
 * shared attributes, entity types and wrapped text.
 */
#include "views/reports/report_builders.h"

#include "model/foundation/format.h"
#include "resources/strings.h"
#include "support/app/app_test.h"
#include "support/app/reports.h"

namespace varnolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReportBuildersTest : public AppTest {
 protected:
  std::vector<ReportTable> Sections(const Model& model, const ReportOptions& options) {
    return OpenReport(*this, model, options).Document().Sections();
  }
  // Only the first section is turned into rows, so cases for the supplemental report, which has
  // four, go through Sections instead.
  std::vector<std::string> Rows(const Model& model, const ReportOptions& options) {
    return RowsOf(Sections(model, options).at(0));
  }
};

Attribute& AddAttribute(Model& model, AttList& list, const String& name, String title,
                        DeclaredValue type) {
  auto attribute = std::make_unique<Attribute>(name);
  attribute->SetTitle(std::move(title));
  attribute->SetDeclaredType(type);
  attribute->SetDefaultType(AttributeDefault::Required);
  attribute->SetAllowableValues({"x", "y"});
  // The model takes ownership here and the local pointer is empty afterwards, so the result is
  // looked up again by name in the list.
  model.AddAttributeToAttList(std::move(attribute), list);
  return *list.FindAttribute(name, true);
}

Entity& AddEntity(Model& model, std::string_view name, EntityType type, bool parameter = false) {
  // An existing entity of that name would be reused and its title and type overwritten, so each
  // call within a case uses a name of its own.
  Entity& entity = *model.FindOrCreateEntity(name, parameter);
  entity.SetTitle("T");
  entity.SetType(type);
  return entity;
}

TEST_F(ReportBuildersTest, TheMemorandumGivesEveryRowOfEachKind) {
  // The memo row ends after its type because nothing contains it. The para has two containers, so
  // its second row leaves the first three cells blank and gives only the container.
  EXPECT_THAT(Rows(Memo(), {ReportKind::Definitions}),
              ElementsAre("body|Body (Standard)|EL|memo|Company Memo|EL|content",
                          "date|Date (Standard)|EL|header|Company Memo Header|EL|content",
                          "dateprt|Date Parts|NG|date|Date (Standard)|EL|content",
                          "day|Day|EL|dateprt|Date Parts|NG|content",
                          "from|Author of Memorandum|EL|header|Company Memo Header|EL|content",
                          "header|Company Memo Header|EL|memo|Company Memo|EL|content",
                          "keyword|Search Keyword|EL|header|Company Memo Header|EL|content",
                          "memo|Company Memo|EL", "month|Month|EL|dateprt|Date Parts|NG|content",
                          "para|Paragraph (Standard)|EL|body|Body (Standard)|EL|content",
                          "|||subject|Subject of Memorandum|EL|content",
                          "subject|Subject of Memorandum|EL|header|Company Memo Header|EL|content",
                          "to|Addressee of Memorandum|EL|header|Company Memo Header|EL|content",
                          "year|Year|EL|dateprt|Date Parts|NG|content"));

  const std::string security =
      "security|Security Access Level|Group of Names|top, class, unclass|unclass";
  // Here the attribute leads and its elements follow, so the second element comes after five blank
  // cells. In the next report the element leads and the attribute is repeated in full for each.
  EXPECT_THAT(Rows(Memo(), {ReportKind::Attributes}),
              ElementsAre(security + "|body|Body (Standard)", "|||||para|Paragraph (Standard)"));
  EXPECT_THAT(
      Rows(Memo(), {ReportKind::ElementAttributes}),
      ElementsAre("body|Body (Standard)|" + security, "para|Paragraph (Standard)|" + security));

  EXPECT_THAT(Rows(Memo(), {ReportKind::Terminals}),
              ElementsAre("day|Day|PCDATA", "from|Author of Memorandum|PCDATA",
                          "keyword|Search Keyword|PCDATA", "month|Month|PCDATA",
                          "para|Paragraph (Standard)|PCDATA", "to|Addressee of Memorandum|PCDATA",
                          "year|Year|PCDATA"));

  std::vector<std::string> supplemental;
  // The memorandum declares none of these objects, yet all four sections must be there with their
  // headings and no rows.
  for (const ReportTable& section : Sections(Memo(), {ReportKind::Supplemental})) {
    supplemental.push_back(section.Title().Str() + ": " + HeadingsOf(section));
    EXPECT_THAT(RowsOf(section), IsEmpty());
  }
  EXPECT_THAT(supplemental,
              ElementsAre("Data Types: Name|Title|System Identifier|Public Identifier|Attributes",
                          "Insertions: Name|Title|System Identifier|Public Identifier",
                          "Local Substitutions: Name|Title|Scope|Type|Value",
                          "External Substitutions: Name|Title|Type|System ID|Public ID|Data Type"));
}

TEST_F(ReportBuildersTest, AnEmptyModelStillGivesTheGroupsAndHeadings) {
  // The numbers after a group label are the first and last column it spans, counted from 0. For
  // the definitions, 0-2 and 3-6 together cover the seven headings. An empty string means that the
  // section has no groups.
  const struct {
    ReportKind kind;
    std::string groups;
    std::string headings;
    std::string_view withoutSections;
  } reports[] = {
      {ReportKind::Definitions, "Element / Named Group 0-2;Contained In 3-6;",
       "Name|Title|Type|Name|Title|Type|As", "No Elements / Named Groups"},
      {ReportKind::Attributes, "Attribute 0-4;Used in Element 5-6;",
       "Name|Title|Type|Allowable Values|Default|Name|Title", "No Attributes"},
      {ReportKind::ElementAttributes, "Element 0-1;Attribute 2-6;",
       "Name|Title|Name|Title|Type|Allowable Values|Default", "No Attributes"},
      {ReportKind::Supplemental, "", "Name|Title|System Identifier|Public Identifier|Attributes",
       "No Supplemental Objects"},
      {ReportKind::Terminals, "Element 0-1;", "Name|Title|Terminal Type|In Named Group",
       "No Terminals"},
  };
  for (const auto& report : reports) {
    // For the supplemental kind this is the data type section, the first of its four.
    const ReportTable section = Sections(Model(), {report.kind}).at(0);
    String groups;
    for (const auto& [label, first, last] : section.Groups()) {
      groups += Format("%s %d-%d;", label, first, last);
    }
    EXPECT_EQ(groups.Str(), report.groups);
    EXPECT_EQ(HeadingsOf(section), report.headings);
    EXPECT_THAT(RowsOf(section), IsEmpty());
    EXPECT_EQ(ResourceText(EmptyReportText(report.kind)), report.withoutSections);
  }
}

TEST_F(ReportBuildersTest, ByTitleEveryPairIsTurnedRoundAndTheRangeHoldsForTitles) {
  // The bounds apply to titles here and ignore case: "Body (Standard)" lies between "a" and "C",
  // while "Company Memo" sorts after the bare "C" and gets no row of its own. It still appears as
  // a container, because the range limits only the leading columns.
  const ReportTable section =
      Sections(Memo(), {.sortByName = false, .rangeAll = false, .from = "a", .to = "C"}).at(0);
  EXPECT_EQ(section.Title(), "Element / Named Group Cross Reference by Title");
  EXPECT_EQ(HeadingsOf(section), "Title|Name|Type|Title|Name|Type|As");
  EXPECT_THAT(RowsOf(section),
              ElementsAre("Addressee of Memorandum|to|EL|Company Memo Header|header|EL|content",
                          "Author of Memorandum|from|EL|Company Memo Header|header|EL|content",
                          "Body (Standard)|body|EL|Company Memo|memo|EL|content"));
}

TEST_F(ReportBuildersTest, TheRangeHoldsItsBoundsInAnyCaseAndEqualKeysKeepTheirOrder) {
  const auto model = ModelOf({{"a", ""}, {"da", ""}, {"D", ""}, {"%c", ""}, {"c", ""}, {"B", ""}});
  model->FindDefinition("%c")->SetTitle("c");
  // Both bounds belong to the range, and case does not matter: B and D are in, a is below, and da
  // is out because it sorts after d. The element c and the named group %c share the key c and both
  // appear; the type column tells them apart.
  EXPECT_THAT(Rows(*model, {.rangeAll = false, .from = "b", .to = "d"}),
              ElementsAre("B|B|EL", "c|c|EL", "c|c|NG", "D|D|EL"));
  // A lower bound without an upper one selects nothing, rather than everything from b on.
  EXPECT_THAT(Rows(*model, {.rangeAll = false, .from = "b"}), IsEmpty());
}

TEST_F(ReportBuildersTest, AContainerIsListedOnceWithTheRoleOfItsFirstReference) {
  const auto model = ModelOf(
      {{"a", "(x, x) +(x)"}, {"b", "ANY +(x)"}, {"c", "ANY -(x)"}, {"d", "ANY +((x | a))"}});
  // In a, x occurs twice in the content and once as an inclusion, but gives a single row with the
  // role of the first. In d, x stands in a group inside the inclusion, and its role is content,
  // not inclusion.
  EXPECT_THAT(Rows(*model, {.rangeAll = false, .from = "x", .to = "x"}),
              ElementsAre("x|x|EL|a|a|EL|content", "|||b|b|EL|inclusion", "|||c|c|EL|exclusion",
                          "|||d|d|EL|content"));
}

TEST_F(ReportBuildersTest, TerminalsCountOncePerOccurrenceAndThroughOneNamedGroupOnly) {
  const auto model = ModelOf({{"a", "(%text, #PCDATA, %text)"},
                              {"b", "%outer"},
                              {"%outer", "(%text, c)"},
                              {"%text", "(#PCDATA | d)"},
                              {"c", "CDATA"},
                              {"d", "RCDATA"},
                              {"e", "ANY"},
                              {"f", "EMPTY"}});
  // The element a yields three rows: its own #PCDATA and one for each use of %text, with the group
  // named in the last cell. The element b has none, because its character data lies two named
  // groups deep, in %text within %outer. The d inside %text is reported under its own name only.
  EXPECT_THAT(Rows(*model, {ReportKind::Terminals}),
              ElementsAre("a|a|PCDATA", "a|a|PCDATA|text", "a|a|PCDATA|text", "c|c|CDATA",
                          "d|d|RCDATA", "e|e|ANY", "f|f|EMPTY"));
}

TEST_F(ReportBuildersTest, AnAttributeOfSeveralListsGetsOneRowGroup) {
  const auto model = ModelOf({{"b", "(a)"}});
  AttList& first = *model->FindOrCreateAttList("First", AttListKind::Elements);
  AttList& second = *model->FindOrCreateAttList("Second", AttListKind::Elements);
  model->AddElementToAttList("b", first);
  model->AddElementToAttList("a", second);
  // The element b now belongs to both lists, so an attribute held by both reaches it twice.
  second.AddObject(*model->FindDefinition("b"));
  // The attribute is passed by reference this time: the second list shares the object that the
  // model already owns, and no copy with the same name is made.
  model->AddAttributeToAttList(AddAttribute(*model, first, "id", "Z", DeclaredValue::CData),
                               second);
  AttList& third = *model->FindOrCreateAttList("Third", AttListKind::Elements);
  // This is a separate attribute that is also called id, in a list without elements. It tests that
  // equal names do not merge and that an unused attribute is still reported.
  AddAttribute(*model, third, "id", "Y", DeclaredValue::Notation);

  // Both attributes were given the values x and y, but they are printed only for the notation
  // type; the cell stays blank for character data.
  const std::string y = "id|Y|Data Type|x, y|REQUIRED";
  const std::string z = "id|Z|Character Data||REQUIRED";
  // Y comes before Z although it was added last. The group of Z has three rows: a through the
  // second list, and b once through each list. Y has no element and ends after its own cells.
  EXPECT_THAT(Rows(*model, {ReportKind::Attributes}),
              ElementsAre(y, z + "|a|a", "|||||b|b", "|||||b|b"));
  // This report starts from elements, so Y, which no element uses, does not appear at all.
  EXPECT_THAT(Rows(*model, {ReportKind::ElementAttributes}),
              ElementsAre("a|a|" + z, "b|b|" + z, "b|b|" + z));

  // The listing layout is built directly, without opening a report. It leaves out the elements and
  // gives one row for each attribute.
  const ReportTable listing =
      BuildAttributeReport({*model, {}, platform::GetFrontWindow()}, AttributeLayout::Listing);
  EXPECT_EQ(listing.Title(), "Attribute Listing by Name");
  EXPECT_THAT(RowsOf(listing), ElementsAre(y, z));
}

TEST_F(ReportBuildersTest, EachDeclarationStandsInItsOwnSupplementalSection) {
  Model model;
  AttList& list = *model.FindOrCreateAttList("Pictures", AttListKind::DataTypes);
  DataType& gif = *model.AddDataTypeToAttList("gif", list);
  gif.SetAttList(&list);
  gif.SetTitle("T");
  gif.SetSystemId("viewer");
  gif.SetPublicId("-//GIF");
  AddAttribute(model, list, "width", "W", DeclaredValue::Number);
  AddAttribute(model, list, "height", "H", DeclaredValue::Number);
  AddEntity(model, "iso", EntityType::ExternalText, true).SetPublicId("ISO");
  // Spaces, a line break and a tab are mixed on purpose: in replacement text the double space
  // shrinks to one, and the break starts a new row whose tab is dropped, giving "a b" and then
  // "c". The processing instruction below keeps its double space.
  AddEntity(model, "text", EntityType::LocalText, true).SetLocalValue("a  b\r\n\tc");
  AddEntity(model, "pi", EntityType::LocalPi).SetLocalValue("a  b");
  Entity& logo = AddEntity(model, "logo", EntityType::ExternalNData);
  logo.SetSystemId("logo.gif");
  // The data type fills the last column of the external substitutions, so the entity must point to
  // the gif object declared above.
  logo.SetDataType(&gif);

  const std::vector<ReportTable> sections = Sections(model, {ReportKind::Supplemental});
  // The attributes are listed by name: height comes first although width was added first.
  EXPECT_THAT(RowsOf(sections.at(0)), ElementsAre("gif|T|viewer|-//GIF|height", "||||width"));
  // The entity iso is external and was made as a parameter entity, which puts it among the
  // insertions and not the external substitutions. Its system identifier was not set, hence the
  // blank cell before ISO.
  EXPECT_THAT(RowsOf(sections.at(1)), ElementsAre("iso|T||ISO"));
  // The scope follows the parameter flag: "Local Model" for text, which has it, and "Local
  // Instance" for pi, which does not.
  EXPECT_THAT(RowsOf(sections.at(2)),
              ElementsAre("pi|T|Local Instance|Processing Instruction|a  b",
                          "text|T|Local Model|Replacement Text|a b", "||||c"));
  EXPECT_THAT(RowsOf(sections.at(3)), ElementsAre("logo|T|Non-SGML Data|logo.gif||gif"));
}

TEST_F(ReportBuildersTest, ASubstitutionIsCalledByItsType) {
  Model model;
  AddEntity(model, "a", EntityType::LocalCData).SetLocalValue("x");
  AddEntity(model, "b", EntityType::LocalSData).SetLocalValue("y");
  AddEntity(model, "c", EntityType::ExternalCData);
  AddEntity(model, "d", EntityType::ExternalSData);
  AddEntity(model, "e", EntityType::ExternalSubDoc);
  AddEntity(model, "f", EntityType::ExternalText);

  const std::vector<ReportTable> sections = Sections(model, {ReportKind::Supplemental});
  EXPECT_THAT(RowsOf(sections.at(2)), ElementsAre("a|T|Local Instance|Non-Parsed Text|x",
                                                  "b|T|Local Instance|System Specific Data|y"));
  // The entity f has the same type as iso in the case above, but it is not a parameter entity, so
  // it is listed here with the external substitutions.
  EXPECT_THAT(RowsOf(sections.at(3)), ElementsAre("c|T|Non-Parsed Text", "d|T|System Specific Data",
                                                  "e|T|SGML Sub-Document", "f|T|Replacement Text"));
}

TEST_F(ReportBuildersTest, AWrappedTextPushesTheNextRowGroupDown) {
  const auto model = ModelOf({{"a", "(c)"}, {"b", "(c)"}});
  // Two such words and a hyphen make a title of 25 characters, too wide for the column. The break
  // falls before the hyphen, so the second line starts with it.
  const std::string word(12, 'm');
  model->FindDefinition("a")->SetTitle(word + "-" + word);
  // The wrapped line takes a table row of its own, and the next entry starts below it. The same
  // holds on the container side: for c, the rest of the title of a comes in the fifth cell, and
  // only then follows the container b.
  EXPECT_THAT(Rows(*model, {}),
              ElementsAre("a|" + word + "|EL", "|-" + word, "b|b|EL",
                          "c|c|EL|a|" + word + "|EL|content", "||||-" + word, "|||b|b|EL|content"));
}

}  // namespace
}  // namespace varnolt
