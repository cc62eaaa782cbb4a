/*
 * Exercises the dialog that edits one attribute, opened from the attribute list dialog or run
 * directly on the list of para. The table of TypeCases supplies a good and a bad value for a
 * declared value, and two tests cross it with kDefaultKinds: one checks refusals and what is
 * stored, the other takes the result through the clipboard and compares. The remaining tests take
 * single rules, such as unique names, a change of type, shared attributes and Cancel.
 */
#include "dialogs/attributes/attribute_dlg.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/subtree_clipboard.h"
#include "att_list_test.h"
#include "model/foundation/format.h"
#include "resources/dialogs/common.h"

namespace varnolt {
namespace {

using namespace attribute_item;
using testing::ElementsAre;
using testing::IsEmpty;

// Every declared value, with a value that it takes, one that it refuses, and what OK says then.
struct TypeCase {
  int radio;
  DeclaredValue type;
  // The default is then a list filled through kAddDefault; otherwise it is the text of
  // kDefaultEntry, which OK checks.
  bool listValued;
  std::string good, bad, refusal;
};
std::vector<TypeCase> TypeCases() {
  using enum DeclaredValue;
  // Entries of a list type are checked one by one, so "a b" is refused for NameTokens on account
  // of its space. For Notation and NameGroup the good value is also entered as the allowable one,
  // and the bad value fails for not being among them: png is a proper name, but only gif is
  // allowed.
  return {
      {kCData, CData, false, "any téxt ", "", ""},
      {kSgmlName, Name, false, "A1.b-c%", "1a", "Invalid value name."},
      {kSgmlNames, Names, true, "a", "-a", "Invalid value."},
      {kNameToken, NameToken, false, "%.%", "a_b", "Invalid name token."},
      {kNameTokens, NameTokens, true, "-", "a b", "Invalid name token."},
      {kNumber, Number, false, "0123", "", "Invalid number."},
      {kNumbers, Numbers, true, "0", "1a", "Invalid number."},
      {kNumberToken, NumberToken, false, "9.-%", "a1", "Invalid number token."},
      {kNumberTokens, NumberTokens, true, "1a", "-1", "Invalid number token."},
      {kEntity, Entity, false, "e", "é", "Invalid value name."},
      {kEntities, Entities, true, "e", "e ", "Invalid value."},
      {kId, Id, false, "i", "", "Invalid value name."},
      {kIdRef, IdRef, false, "i", "%i", "Invalid value name."},
      {kIdRefs, IdRefs, true, "i", "1", "Invalid value."},
      {kNotation, Notation, false, "gif", "png", "Invalid value."},
      {kNameGroup, NameGroup, false, "1st", "2nd", "Invalid value."},
  };
}
// Value has to come first: the round that makes the attribute also enters its allowable value, and
// the later rounds rely on finding it.
const std::vector<std::pair<int, AttributeDefault>> kDefaultKinds = {
    {kValue, AttributeDefault::Value},       {kFixed, AttributeDefault::Fixed},
    {kRequired, AttributeDefault::Required}, {kImplied, AttributeDefault::Implied},
    {kCurrent, AttributeDefault::Current},   {kConRef, AttributeDefault::ConRef}};

class AttributeDlgTest : public AttListTest {
 protected:
  // Works the dialog on the list of `para`. Returns the name that it hands back.
  String Edit(String name, Script script) {
    // The script must be waiting before the dialog runs, for RunDialog comes back only once the
    // dialog has closed and name is final.
    driver.OnDialog(std::move(script));
    RunDialog<AttributeDlg>(Memo(), *ListOf("para"), name);
    return name;
  }

  // What the status line says to a click.
  std::string AnswerTo(const DialogDriver& dialog, int button) {
    // An accepted click then gives an empty answer instead of an earlier message.
    app.SetStatusText("", false);
    dialog.Click(button);
    return Status();
  }
  std::string Add(const DialogDriver& dialog, int button, std::string_view value) {
    dialog.SetText(button == kAddAllowable ? kAllowableEntry : kDefaultEntry, value);
    return AnswerTo(dialog, button);
  }
};

TEST_F(AttributeDlgTest, SecurityKeepsItsValuesAndSummaryThroughRefusals) {
  const StringList summary = Security().Summary();
  EditListOf("para", [&](DialogDriver& list) {
    driver.OnDialog([&](DialogDriver& dialog) {
      EXPECT_TRUE(IsWellMade(dialog));
      EXPECT_TRUE(dialog.IsChecked(kNameGroup) && dialog.IsChecked(kValue));
      EXPECT_EQ(dialog.Text(kDefaultEntry), "unclass");
      EXPECT_EQ(Add(dialog, kAddAllowable, "TOP"), "Allowable value [TOP] already exists.");
      // secret is not yet an allowable value. As a number it fails too, with another message, and
      // going back to the name group finds the allowable values as they were.
      dialog.SetText(kDefaultEntry, "secret");
      EXPECT_EQ(AnswerTo(dialog, kOkButton), "Invalid value.");
      dialog.Click(kNumber);
      EXPECT_EQ(AnswerTo(dialog, kOkButton), "Invalid number.");
      dialog.Click(kNameGroup);

      // With class gone, top and unclass remain, so secret goes to the end as row 2 and is
      // selected. OK then accepts it as the default entered above, and until then the model is
      // untouched.
      dialog.ClickRow(kAllowables, "class");
      dialog.Click(kDeleteAllowable);
      EXPECT_EQ(Add(dialog, kAddAllowable, "secret"), "");
      EXPECT_EQ(dialog.Text(kAllowableEntry), "");
      EXPECT_EQ(dialog.SelectedRow(kAllowables), 2);
      EXPECT_FALSE(Memo().IsModified());
      dialog.Ok();
    });
    list.DoubleClickRow(att_list_item::kAttributes, "security");
  });
  EXPECT_THAT(Security().AllowableValues(), ElementsAre("top", "unclass", "secret"));
  EXPECT_THAT(Security().DefaultValues(), ElementsAre("secret"));
  ASSERT_THAT(summary, testing::Not(IsEmpty()));
  EXPECT_EQ(Security().Summary(), summary);
  EXPECT_TRUE(Memo().IsModified());
}

TEST_F(AttributeDlgTest, EveryDeclaredValueChecksItsDefaultUnderEveryKindOfDefault) {
  using enum DeclaredValue;
  for (const TypeCase& c : TypeCases()) {
    const String name = Format("a%d", c.radio);
    // Counts on the order of the radio ids: Notation and NameGroup are the last declared values,
    // and below, Value and Fixed come before the other kinds.
    const bool hasAllowables = c.radio >= kNotation;
    for (const auto& entry : kDefaultKinds) {
      const int kindRadio = entry.first;
      const bool hasValue = kindRadio <= kFixed;
      SCOPED_TRACE(Format("radios %d and %d", c.radio, kindRadio));
      // Value makes the attribute, and the other kinds edit it in turn.
      Edit(name, [&](DialogDriver& dialog) {
        dialog.Click(c.radio);
        dialog.Click(kindRadio);
        EXPECT_EQ(dialog.IsEnabled(kAllowableEntry), hasAllowables);
        EXPECT_EQ(dialog.IsEnabled(kDefaultEntry), hasValue);
        EXPECT_EQ(dialog.IsEnabled(kDefaults), hasValue && c.listValued);
        if (kindRadio == kValue && hasAllowables) {
          EXPECT_EQ(AnswerTo(dialog, kOkButton), "Allowable value required.");
          Add(dialog, kAddAllowable, c.good);
        }
        if (hasValue && c.listValued) {
          // A list type refuses a bad value at Add and a single value is refused at OK, so the two
          // branches press different buttons.
          EXPECT_EQ(Add(dialog, kAddDefault, c.bad), c.refusal);
          Add(dialog, kAddDefault, c.good);
        } else if (hasValue) {
          dialog.SetText(kDefaultEntry, c.bad);
          if (c.type != CData) {
            EXPECT_EQ(AnswerTo(dialog, kOkButton), c.refusal);
          }
          dialog.SetText(kDefaultEntry, c.good);
        }
        dialog.Ok();
      });
      const Attribute* stored = ListOf("para")->FindAttribute(name, true);
      ASSERT_NE(stored, nullptr);
      EXPECT_EQ(stored->DeclaredType(), c.type);
      EXPECT_EQ(stored->DefaultType(), entry.second);
      // A kind without a value must drop the one stored in the round before: for Number, Fixed
      // leaves 0123 and Required then leaves none. The allowable values stay under all six kinds.
      EXPECT_EQ(stored->DefaultValues(), hasValue ? StringList{c.good} : StringList());
      EXPECT_EQ(stored->AllowableValues(), hasAllowables ? StringList{c.good} : StringList());
    }
  }
}

// A copy of the list pastes again under the model's case setting, for the clipboard must take
// whatever the dialog takes.
TEST_F(AttributeDlgTest, WhatTheDialogTakesPastesAgain) {
  SubtreeClipboard clipboard;
  for (const TypeCase& c : TypeCases()) {
    const String name = Format("a%d", c.radio);
    for (const auto& [kindRadio, kind] : kDefaultKinds) {
      SCOPED_TRACE(Format("radios %d and %d", c.radio, kindRadio));
      Edit(name, [&](DialogDriver& dialog) {
        dialog.Click(c.radio);
        dialog.Click(kindRadio);
        // A value that is listed already stays as it is.
        if (dialog.IsEnabled(kAllowableEntry)) Add(dialog, kAddAllowable, c.good);
        // The enabled controls tell which entry the type and kind use, as the test above
        // establishes, so no value goes where it would not count.
        if (dialog.IsEnabled(kDefaults)) {
          Add(dialog, kAddDefault, c.good);
        } else if (dialog.IsEnabled(kDefaultEntry)) {
          dialog.SetText(kDefaultEntry, c.good);
        }
        dialog.Ok();
        EXPECT_FALSE(dialog.IsOpen()) << Status();
      });
      const Attribute* made = ListOf("para")->FindAttribute(name, true);
      ASSERT_NE(made, nullptr);
      ASSERT_EQ(made->DefaultType(), kind);

      std::vector<std::uint8_t> block;
      ASSERT_TRUE(SubtreeClipboard::Write(*MirrorModelSubtree(Memo().FindDefinition("para")),
                                          nullptr, block)
                      .copied);
      const PastedSubtree pasted = clipboard.Read(block, nullptr, Memo().IsCaseSensitive());
      ASSERT_TRUE(pasted.tree);
      const AttList* list = pasted.tree->ModelNode()->Target()->AttList();
      const Attribute* copy = list ? list->FindAttribute(name, true) : nullptr;
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->DeclaredType(), c.type);
      EXPECT_EQ(copy->DefaultType(), kind);
      EXPECT_EQ(copy->AllowableValues(), made->AllowableValues());
      EXPECT_EQ(copy->DefaultValues(), made->DefaultValues());
    }
  }
}

// Text beyond ASCII comes through a copy and a paste into another model as it was, and OK keeps it.
TEST_F(AttributeDlgTest, PastedTextShowsAndStaysAsItWasCopied) {
  const std::string value = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
  // Split in two because a hexadecimal escape takes in all the hex digits that follow: the e would
  // otherwise join the last one.
  const std::string title =
      "Gr\xC3\xB6\xC3\x9F"
      "e";
  Edit("lang", [&](DialogDriver& dialog) {
    dialog.Click(kValue);
    dialog.SetText(kTitle, title);
    dialog.SetText(kDefaultEntry, value);
    dialog.Ok();
  });
  Select("para");
  driver.Press(Ctrl('C'));
  ASSERT_EQ(Status(), "Copied onto the clipboard");

  Model& other = Open(ModelOf({{"doc", "(x)"}})).Model();
  Pick("doc", "x");
  driver.Press(Shift(Key::Down));
  // para can be here only through the paste, so a failed paste ends at the assertion, with the
  // status line as the explanation.
  const ElementNode* para = other.FindDefinition("para");
  AttList* list = para ? para->AttList() : nullptr;
  ASSERT_NE(list, nullptr) << Status();
  driver.OnDialog([&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kTitle), title);
    EXPECT_EQ(dialog.Text(kDefaultEntry), value);
    dialog.Ok();
    EXPECT_FALSE(dialog.IsOpen()) << Status();
  });
  String name = "lang";
  RunDialog<AttributeDlg>(other, *list, name);
  const Attribute* kept = list->FindAttribute("lang", true);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Title(), title);
  EXPECT_THAT(kept->DefaultValues(), ElementsAre(value));
}

TEST_F(AttributeDlgTest, ValuesEnteredForOneTypeAreCheckedAgainForAnother) {
  Edit("size", [&](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kCData) && dialog.IsChecked(kImplied));
    // Drops the beeps counted so far, so that the four below come from the four buttons: with
    // CDATA and Implied there is nothing to add or delete, and each click beeps.
    driver.TakeBeeps();
    for (const int id : {kAddAllowable, kDeleteAllowable, kAddDefault, kDeleteDefault}) {
      dialog.Click(id);
    }
    EXPECT_EQ(driver.TakeBeeps(), 4);

    dialog.Click(kFixed);
    dialog.Click(kNotation);
    EXPECT_EQ(Add(dialog, kAddAllowable, "1tiff"), "Invalid allowable value.");
    // The refused 1tiff is still in the entry, so one click adds it here, where a digit may come
    // first. Back under Notation, OK finds it in the list and refuses.
    dialog.Click(kNameGroup);
    dialog.Click(kAddAllowable);
    dialog.SetText(kDefaultEntry, "1tiff");
    dialog.Click(kNotation);
    EXPECT_EQ(AnswerTo(dialog, kOkButton), "Invalid allowable value.");
    dialog.Click(kImplied);  // a NOTATION names data types, whatever its default
    EXPECT_EQ(AnswerTo(dialog, kOkButton), "Invalid allowable value.");
    dialog.Click(kFixed);

    dialog.Click(kNameTokens);
    EXPECT_EQ(AnswerTo(dialog, kOkButton), "Default Value required");
    EXPECT_EQ(Add(dialog, kAddDefault, ""), "Value name required.");
    for (const auto* value : {"12", "x", "7"}) Add(dialog, kAddDefault, value);
    EXPECT_EQ(Add(dialog, kAddDefault, "X"), "Default value [X] already exists.");
    dialog.Click(kNumber);
    EXPECT_EQ(AnswerTo(dialog, kOkButton), "Invalid number.");
    // 12 and 7 are numbers and x is not, so OK selects row 1, and deleting that row is enough to
    // satisfy it.
    dialog.Click(kNumbers);
    EXPECT_EQ(AnswerTo(dialog, kOkButton), "Invalid number.");
    EXPECT_EQ(dialog.SelectedRow(kDefaults), 1);
    dialog.Click(kDeleteDefault);
    dialog.Ok();
  });
  const Attribute& size = *Memo().FindAttributeByTitle("size");
  EXPECT_THAT(size.DefaultValues(), ElementsAre("12", "7"));
  // 1tiff was accepted as an allowable value earlier, but Numbers takes none, so it is not stored.
  EXPECT_THAT(size.AllowableValues(), IsEmpty());
}

TEST_F(AttributeDlgTest, ANewAttributeNeedsAFreeNameAndTitle) {
  EditListOf("para", [&](DialogDriver& list) {
    Through(list, att_list_item::kNew, [&](DialogDriver& dialog) {
      EXPECT_EQ(AnswerTo(dialog, kOkButton), "Invalid attribute name.");
      // Differs from security only in case, which counts as the same name; the title further down
      // is refused likewise.
      dialog.SetText(kName, "Security");
      EXPECT_EQ(AnswerTo(dialog, kOkButton), "Attribute Name [Security] already exists");
      EXPECT_EQ(dialog.FocusedId(), kName);
      dialog.SetText(kName, "tone");
      dialog.SetText(kTitle, "security access level");
      EXPECT_EQ(AnswerTo(dialog, kOkButton),
                "Attribute Title [security access level] already exists");
      EXPECT_EQ(dialog.FocusedId(), kTitle);
      // Without a title the attribute goes by its name, which is how it is found after the dialog.
      dialog.SetText(kTitle, "");
      dialog.Click(kValue);
      dialog.Ok();
    });
    EXPECT_THAT(list.Rows(att_list_item::kAttributes), ElementsAre("security", "tone"));
    EXPECT_EQ(list.SelectedRow(att_list_item::kAttributes), 1);
  });
  EXPECT_THAT(Memo().FindAttributeByTitle("tone")->DefaultValues(), ElementsAre(""));
}

TEST_F(AttributeDlgTest, ASharedAttributeChangesInEveryListAndMustFitThemAll) {
  const AttList& other = NewList("Other", {"to"}, {&Security(), &Register("lang", "Language")});
  const String name = Edit("security", [&](DialogDriver& dialog) {
    // The list of para has no lang. The clash is in Other, which also holds security, so a new
    // name must be free there too.
    dialog.SetText(kName, "LANG");
    EXPECT_EQ(AnswerTo(dialog, kOkButton), "Attribute Name [LANG] already exists");
    dialog.SetText(kName, "level");
    dialog.Click(kRequired);
    dialog.Ok();
  });
  EXPECT_EQ(name, "level");
  EXPECT_EQ(other.FindAttribute("level", true), &Security());
  EXPECT_TRUE(other.HasRequired());
}

TEST_F(AttributeDlgTest, TheSummaryReachesTheModelOnlyThroughOk) {
  // Cancel has to go first: once OK has stored the summary and marked the model, a Cancel round
  // could no longer show that it left them alone.
  for (const int button : {kCancelButton, kOkButton}) {
    Edit("security", [&](DialogDriver& dialog) {
      WriteSummary(dialog, "Who may read it.");
      dialog.Click(button);
    });
    EXPECT_EQ(Security().Summary() == StringList{"Who may read it."}, button == kOkButton);
    EXPECT_EQ(Memo().IsModified(), button == kOkButton);
  }
}

}  // namespace
}  // namespace varnolt
