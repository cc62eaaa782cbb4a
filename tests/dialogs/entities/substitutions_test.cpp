/*
 * Checks how the substitution editor turns a scope, a type and its fields into a stored entity,
 * and how it shows that entity again. Most tests declare an entity, work the editor of the first
 * row with Edit, look at the entity, and often open the editor once more to see that nothing was
 * lost. Values that do not fit the editor's field pass through the zoom dialog. The last test
 * needs no dialog and covers the line syntax of data attributes alone.
 */
#include "dialogs/entities/data_attribute_line.h"
#include "dialogs/entities/edit_substitutions_dlg.h"
#include "dialogs/entities/entity_test.h"
#include "dialogs/entities/substitution_value_dlg.h"
#include "resources/dialogs/attributes.h"
#include "support/app/fake_database.h"

namespace varnolt {
namespace {

using namespace entity_item;
using namespace entity_list_item;
using namespace substitution_item;
using substitution_value_item::kValueText;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Those of the controls that depend on the scope and the type which can be worked now.
std::vector<int> Usable(const DialogDriver& editor) {
  // Replacement text and processing instruction are not among these, so the lists that the tests
  // compare say nothing about those two.
  std::vector<int> ids = {
      kNonParsedText, kSystemSpecificData, kNonSgmlData, kSubDocument, kValue,
      kZoom,          kPublicId,           kSystemId,    kDataType,    kDataAttributes};
  std::erase_if(ids, [&](int id) { return !editor.IsEnabled(id); });
  return ids;
}

class SubstitutionsTest : public EntityTest {
 protected:
  SubstitutionsTest() : EntityTest(Command::Substitutions) {}

  // The script holds a reference to the value, which is good because the key press at the end runs
  // the zoom dialog before this method returns.
  void ZoomTo(const DialogDriver& editor, const std::string& value) {
    Expect(DialogId::SubstitutionValue, [&](DialogDriver& zoom) {
      platform::SetTitle(zoom.Control(kValueText), value);
      zoom.Ok();
    });
    editor.Press(Alt('Z'));  // leaves the focus in the value field
  }
};

// An entity with the parameter flag and no local value, such as chars, counts as an insertion and
// is left out. Beta has the flag too, but its value makes it a substitution.
TEST_F(SubstitutionsTest, ListsAllButInsertionsWithoutRegardToCase) {
  Declare("Beta", true).SetLocalValue("x");
  Declare("Alpha", false);
  Declare("alpha", false);
  Declare("chars", true);
  FakeDatabase database;
  database.Offer(DeclarationKind::Substitutions, "amp", "Ampersand");
  driver.OnDialog([&](DialogDriver& list) {
    EXPECT_TRUE(IsWellMade(list));
    Through(list, common_item::kDatabase, [](DialogDriver& browse) { browse.Ok(); });
    EXPECT_THAT(list.Rows(kNames), ElementsAre("alpha", "Alpha", "amp", "Beta"));
    // The selection moves on after a deletion, so four clicks empty the list without a row being
    // picked.
    for (int i = 0; i < 4; ++i) list.Click(kDelete);
    EXPECT_FALSE(list.IsEnabled(kDelete));
    list.Ok();
  });
  RunDialog<EditSubstitutionsDlg>(Memo(), &database);
  EXPECT_THAT(Memo().Entities(), ElementsAre(Memo().FindEntity("chars", true)));
}

TEST_F(SubstitutionsTest, TheScopeLimitsTypesFieldsAndNames) {
  InList([&](DialogDriver& list) {
    Through(list, kNew, [&](DialogDriver& editor) {
      EXPECT_TRUE(IsWellMade(editor));
      EXPECT_TRUE(editor.IsChecked(kLocalInstance) && editor.IsChecked(kReplacementText));
      EXPECT_THAT(Usable(editor),
                  UnorderedElementsAre(kNonParsedText, kSystemSpecificData, kValue, kZoom));

      editor.Click(kExternalInstance);
      EXPECT_FALSE(editor.IsEnabled(kDataType));
      editor.Click(kNonSgmlData);
      EXPECT_THAT(Usable(editor), UnorderedElementsAre(kNonParsedText, kSystemSpecificData,
                                                       kNonSgmlData, kSubDocument, kPublicId,
                                                       kSystemId, kDataType, kDataAttributes));
      // Non-SGML data exists only for external instances, so the change of scope falls back to
      // replacement text. The local model does the same to non-parsed text below.
      editor.Click(kLocalInstance);
      EXPECT_TRUE(editor.IsChecked(kReplacementText));

      editor.Click(kNonParsedText);
      editor.Click(kLocalModel);
      EXPECT_TRUE(editor.IsChecked(kReplacementText));
      EXPECT_THAT(Usable(editor), UnorderedElementsAre(kValue, kZoom));

      // This name is refused in the local model but accepted for a local instance, so changing the
      // scope is enough to let the same text pass.
      editor.SetText(kName, "#default");
      ExpectRefusalAt(editor, "Invalid name", kName);
      editor.Click(kLocalInstance);
      editor.Ok();
    });
    EXPECT_THAT(list.Rows(kNames), ElementsAre("#default"));
  });
}

TEST_F(SubstitutionsTest, EachScopeAndTypeIsStoredAndShownAgain) {
  using enum EntityType;
  const struct {
    int scope, type;
    EntityType stored;
    // Rows with three values are shown again as the type they chose. The external processing
    // instruction differs: it is stored as ExternalText and comes back as replacement text.
    int shownAgain = type;
  } cases[] = {
      {kLocalModel, kReplacementText, LocalText},
      {kLocalModel, kProcessingInstruction, LocalPi},
      {kLocalInstance, kNonParsedText, LocalCData},
      {kLocalInstance, kSystemSpecificData, LocalSData},
      {kExternalInstance, kProcessingInstruction, ExternalText, kReplacementText},
      {kExternalInstance, kNonParsedText, ExternalCData},
      {kExternalInstance, kSystemSpecificData, ExternalSData},
      {kExternalInstance, kNonSgmlData, ExternalNData},
      {kExternalInstance, kSubDocument, ExternalSubDoc},
  };
  Entity& entity = Declare("sign", false);
  // One entity goes through all the cases, so the local ones must come first: the first external
  // case empties the value, and a later local one would not find this text.
  entity.SetLocalValue("text");
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.stored));
    Edit([&](DialogDriver& editor) {
      editor.Click(test.scope);
      editor.Click(test.type);
      editor.Ok();
    });
    EXPECT_EQ(entity.Type(), test.stored);
    EXPECT_EQ(entity.IsParameter(), test.scope == kLocalModel);
    EXPECT_EQ(entity.LocalValue(), test.scope == kExternalInstance ? "" : "text");
    Edit([&](DialogDriver& editor) {
      EXPECT_TRUE(editor.IsChecked(test.scope) && editor.IsChecked(test.shownAgain));
      editor.Cancel();
    });
  }
  EXPECT_TRUE(Memo().IsModified());
}

TEST_F(SubstitutionsTest, AnExternalOneReopensWholeAndOutlivesItsDataType) {
  const std::string systemId = std::string(196, 'p') + ".tif";
  const std::string attributes = "width=640 inks=\"red black\"";
  const Entity& logo = Declare("logo", false);
  Edit([&](DialogDriver& editor) {
    // No scope is clicked, because an entity declared without a local value already opens as an
    // external instance.
    editor.Click(kNonSgmlData);
    editor.SetText(kSystemId, systemId);
    editor.SetText(kDataType, "9pin");
    ExpectRefusalAt(editor, "Invalid name", kDataType);
    editor.SetText(kDataType, "raster");
    editor.SetText(kDataAttributes, "width");
    ExpectRefusalAt(editor, "Invalid name", kDataAttributes);
    editor.SetText(kDataAttributes, attributes);
    editor.Ok();
  });
  // Without this check two null pointers would pass as equal below. Naming an unknown data type in
  // the editor creates it in the model.
  ASSERT_NE(logo.DataType(), nullptr);
  EXPECT_EQ(logo.DataType(), Memo().FindDataType("raster"));

  const auto expectReopensWith = [&](const char* dataType) {
    Edit([&](DialogDriver& editor) {
      EXPECT_EQ(editor.Text(kSystemId), systemId);
      EXPECT_EQ(editor.Text(kDataType), dataType);
      EXPECT_EQ(editor.Text(kDataAttributes), attributes);
      // Closing with OK stores the fields again, so the next reopening also shows that storing did
      // no harm. After the deletion it must not bring the data type back.
      editor.Ok();
    });
  };
  expectReopensWith("raster");
  Work(Command::DataTypes, DialogId::EditDataTypes, [](DialogDriver& list) {
    list.ClickRow(data_types_item::kNames, "raster");
    list.Click(data_types_item::kDelete);
    list.Ok();
  });
  expectReopensWith("");
  EXPECT_TRUE(Memo().DataTypes().IsEmpty());
}

TEST_F(SubstitutionsTest, TextsLongerThanTheirFieldsSurviveAnOkThatDidNotTouchThem) {
  const std::string tooLong(5000, 'x');
  Entity& entity = Declare(tooLong, false);
  DataType* dataType = Memo().FindOrCreateDataType(tooLong);
  entity.SetType(EntityType::ExternalNData);
  entity.SetDataType(dataType);
  entity.SetPublicId(tooLong);
  entity.SetSystemId(tooLong);
  // The fields cannot show 5000 characters. Only a field that was changed may be stored, or this
  // OK would cut the texts.
  Edit([](DialogDriver& editor) { editor.Ok(); });
  EXPECT_TRUE(entity.Name() == tooLong && entity.Title() == "Title of " + tooLong);
  EXPECT_TRUE(entity.PublicId() == tooLong && entity.SystemId() == tooLong);
  EXPECT_EQ(entity.DataType(), dataType);

  entity.SetLocalValue(tooLong);
  Edit([](DialogDriver& editor) { editor.Ok(); });
  EXPECT_TRUE(entity.LocalValue() == tooLong);
}

TEST_F(SubstitutionsTest, OnlyALocalScopeDropsTheDataTypeAndIdentifiers) {
  Entity& logo = Declare("logo", false);
  logo.SetType(EntityType::ExternalNData);
  logo.SetDataType(Memo().FindOrCreateDataType("raster"));
  logo.SetSystemId("logo.tif");
  // The subdocument has to come first, as it keeps the data type and the identifier that the local
  // instance then drops.
  for (const int choice : {kSubDocument, kLocalInstance}) {
    Edit([&](DialogDriver& editor) {
      editor.Click(choice);
      editor.Ok();
    });
    EXPECT_EQ(logo.DataType() != nullptr, choice == kSubDocument);
    EXPECT_EQ(logo.HasSystemId(), choice == kSubDocument);
  }
}

TEST_F(SubstitutionsTest, LongValuesGoThroughZoomAndAreStoredWhole) {
  // The field holds up to 239 characters on one line: 240 characters or a line break disable it
  // and leave the value to the zoom dialog.
  const struct {
    std::string value;
    bool fitsField;
  } cases[] = {
      {std::string(240, 'a'), false},
      {std::string(239, 'b'), true},
      {"two\nlines", false},
      {std::string(4000, 'c'), false},
      {"Grüße", true},
  };
  Entity& entity = Declare("sign", false);
  // Even an empty value makes the entity local; an external one would have the zoom button
  // disabled.
  entity.SetLocalValue("");
  for (const auto& test : cases) {
    Edit([&](DialogDriver& editor) {
      // The value of the previous case is still stored, so the field is disabled here if that one
      // did not fit.
      if (editor.IsEnabled(kValue)) editor.SetText(kValue, "typed");
      ZoomTo(editor, test.value);
      EXPECT_EQ(editor.IsEnabled(kValue), test.fitsField);
      editor.Ok();
    });
    Edit([&](DialogDriver& editor) {
      EXPECT_EQ(editor.IsEnabled(kValue), test.fitsField);
      editor.Ok();
    });
    EXPECT_EQ(entity.LocalValue(), test.value);
  }
}

TEST_F(SubstitutionsTest, TheValueDialogStartsAtTheBeginningAndCanBeReadOnly) {
  String text = "value";
  driver.OnDialog([](DialogDriver& zoom) {
    zoom.Type("a ");
    zoom.Ok();
  });
  RunDialog<SubstitutionValueDlg>(text, false);
  driver.OnDialog([](DialogDriver& zoom) {
    EXPECT_FALSE(zoom.IsEnabled(kValueText));
    // The text reaches the control although it is disabled, so the final check proves that a
    // read-only OK copies nothing back.
    platform::SetTitle(zoom.Control(kValueText), "never read");
    zoom.Ok();
  });
  RunDialog<SubstitutionValueDlg>(text, true);
  EXPECT_EQ(text, "a value");
}

TEST(DataAttributeLineTest, ReadsWhatSgmlWritesAndNothingElse) {
  // Blanks around the equals sign go, and runs of blanks in a value shrink to one. A closing quote
  // may touch the next name. Quotes are written where the value needs them, single ones if it
  // contains a double quote. A blank line is valid and gives no attributes, whereas a missing name
  // or value, a leading digit or an open quote is refused.
  const std::pair<const char*, const char*> cases[] = {
      {" ", ""},
      {" a = 1  b='x   y'c=\"\"", "a=1 b=\"x y\" c=\"\""},
      {"size=3\"", "size='3\"'"},
      {"a", "refused"},
      {"a=", "refused"},
      {"=1", "refused"},
      {"1=a", "refused"},
      {"a=\"open", "refused"},
  };
  for (const auto& [typed, shown] : cases) {
    const auto parsed = ParseDataAttributes(typed);
    EXPECT_EQ(parsed ? FormatDataAttributes(*parsed) : "refused", shown) << typed;
  }
}

}  // namespace
}  // namespace varnolt
