/*
 * Follows the preferences from the dialog's controls to their effects on the shelf, the open
 * views, new models, the global ThePrefs and the ini file. One shared set of edits serves two
 * tests, which confirm that Ok spreads them and that Cancel withdraws them. The screen colors are
 * global too, so the fixture puts them back after each test.
 */
#include "resources/dialogs/preferences.h"

#include <set>

#include "dialogs/preferences/page_margins.h"
#include "dialogs/preferences/tree_spacing_dlg.h"
#include "editing_test.h"
#include "framework/ini_file.h"
#include "views/prefs.h"

namespace varnolt {
namespace {

using namespace prefs_item;
using platform::Color;

constexpr Color kSand = Color::FromRgb(0xF0E0C0);
constexpr Color kWine = Color::FromRgb(0x801030);

class PreferencesTest : public EditingTest {
 protected:
  // Runs while colorsBefore is still alive. That copy was taken as the fixture was built, before a
  // test body could change the table.
  ~PreferencesTest() override { ScreenTreeColors() = colorsBefore; }

  void Edit(Script script) { Work(Command::Preferences, DialogId::Preferences, std::move(script)); }
  void ExpectColorsPicked() {
    // This color is picked before a component is clicked, so it goes to the one selected on
    // opening, which is the background that Background() reads.
    Expect(DialogId::Color, [](DialogDriver& dialog) {
      dialog.PickColor(kSand);
      dialog.ClickRow(color_item::kComponents, "Text");
      dialog.PickColor(kWine);
      dialog.Ok();
    });
  }
  void ChangeMuch(DialogDriver& dialog) {
    // Each click flips its option. Omission starts with the end tag alone, so flipping both leaves
    // the start tag alone. The dialog stays open for the caller to choose Ok or Cancel.
    for (const int id : {kLargeShelf, kCaseSensitive, kOmitStart, kOmitEnd, kVerticalTree}) {
      dialog.Click(id);
    }
    dialog.SetText(kMinTextSize, "20");
    dialog.SetText(kMaxTextSize, "20");
    dialog.SetText(kTopMargin, " 1.25");
    ExpectColorsPicked();
    dialog.Click(kColor);
  }
  Color Background() { return driver.Pixel(Front().GetWindow(), {1, 1}); }

  const TreeColorTable colorsBefore = ScreenTreeColors();
};

TEST_F(PreferencesTest, OkReachesTheShelfTheOpenViewsAndNewModels) {
  const int heightBefore = ManualView().NodeHeight();
  const PrefsRecord before = ThePrefs;
  Edit([&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kLeftMargin), "0.50");
    ChangeMuch(dialog);
    for (const int id : {kMaximizeFrame, kMaximizeViews, kFullView}) dialog.Click(id);
    Expect(DialogId::Color, [](DialogDriver& colors) {
      colors.ClickRow(color_item::kComponents, "Text");
      colors.AddCustomColor(kWine);
      colors.Ok();
    });
    dialog.Click(kColor);
    dialog.Ok();
  });
  EXPECT_EQ(app.Shelf()->TemplateId(), DialogId::SmallShelf);
  EXPECT_GT(ManualView().NodeHeight(), heightBefore);
  EXPECT_EQ(Background(), kSand);
  EXPECT_EQ(GetTreeColor(TreeColor::Text), kWine);
  EXPECT_THAT(ThePrefs.customColors, testing::Contains(kWine.Rgb()));
  EXPECT_EQ(ThePrefs.topMargin, 1.25F);
  EXPECT_NE(ThePrefs.maximizeFrame, before.maximizeFrame);
  EXPECT_NE(ThePrefs.maximizeNewViews, before.maximizeNewViews);
  EXPECT_NE(ThePrefs.fullView, before.fullView);

  // Orientation, case and tag omission are checked on a model made after Ok, since they are
  // defaults for new models.
  driver.PickMenu(Command::New);
  EXPECT_EQ(Front().Orientation(), ViewType::VerticalTree);
  EXPECT_TRUE(Front().Model().IsCaseSensitive());
  EXPECT_EQ(Defined("VTDoc").OmitTagFlags(), kOmitStartTag);
}

TEST_F(PreferencesTest, CancelChangesNothing) {
  const auto pixels = driver.Pixels(Front().GetWindow());
  Edit([&](DialogDriver& dialog) {
    ChangeMuch(dialog);
    // Repaints the view while the dialog still holds the edits, so a color applied too early would
    // reach the screen before Cancel.
    Front().InvalidateAll();
    driver.Settle();
    dialog.Cancel();
  });
  EXPECT_TRUE(driver.Pixels(Front().GetWindow()) == pixels);
  EXPECT_EQ(app.Shelf()->TemplateId(), DialogId::LargeShelf);
  EXPECT_EQ(ThePrefs.minTextSize, 6);
  EXPECT_EQ(DefaultOmissions(), kOmitEndTag);
}

TEST_F(PreferencesTest, SizesAndMarginsMustMakeSense) {
  const struct {
    int field;
    const char* text;
    const char* status;
  } cases[] = {
      {kMinTextSize, "13", "Minimum size must not be greater than maximum"},
      {kTopMargin, "-0.1", "Negative margin setting not allowed."},
      {kTopMargin, "7.6", "Margin setting too large."},
      {kLeftMargin, "5.1", "Margin setting too large."},
      {kLeftMargin, "nan", "Margin setting must be a number."},
      {kLeftMargin, "1e99", "Margin setting must be a number."},
      {kTopMargin, "1,5", "Margin setting must be a number."},
  };
  Edit([&](DialogDriver& dialog) {
    for (const auto& [field, text, status] : cases) {
      // The accepted text goes back after each refusal, so that the next case is judged on its own
      // field alone.
      const std::string good = dialog.Text(field);
      dialog.SetText(field, text);
      ExpectRefusal(dialog, status);
      dialog.SetText(field, good);
    }
    dialog.SetText(kMaxTextSize, "100");
    dialog.Ok();
    EXPECT_EQ(dialog.FocusedId(), kMaxTextSize);
    dialog.Cancel();
  });
  // The limits themselves are allowed: 7.5 at the top and 5.0 at the left pass, while 7.6 and 5.1
  // are refused above. With zero dots per inch, even margins of 0.5 give the printer fault.
  EXPECT_EQ(MarginFault(7.5F, 5.0F), StringId::None);
  EXPECT_EQ(MarginFault(0.5F, 0.5F, {.dotsPerInch = 0}), StringId::CheckPrinter);
}

TEST_F(PreferencesTest, ASharedMnemonicLeadsToItsControlsInTurn) {
  Edit([](DialogDriver& dialog) {
    // Presses the letter twice and collects where the focus lands. A set ignores which control
    // comes first, and it has a single member, failing the comparison, if the focus does not move
    // on.
    const auto reachedBy = [&dialog](char letter) {
      dialog.Press(Alt(letter));
      const int first = dialog.FocusedId();
      dialog.Press(Alt(letter));
      return std::set{first, dialog.FocusedId()};
    };
    EXPECT_EQ(reachedBy('L'), (std::set{kLargeShelf, kLeftMargin}));
    dialog.Click(kVerticalTree);
    EXPECT_EQ(reachedBy('H'), (std::set{kHorizontalTree, kHelpButton}));
    dialog.Cancel();
  });
}

TEST_F(PreferencesTest, TheControlsThatTheTemplateLacksWouldWork) {
  Edit([&](DialogDriver& dialog) {
    ExpectAndAnswer(DialogId::TreeSpacing, kCancelButton);
    for (const int id : {kTreeSpacing, kIndentedList, kSavePreferences}) {
      platform::DispatchEvent(dialog.GetWindow(), {.type = platform::EventType::Control, .id = id});
    }
    EXPECT_FALSE(dialog.IsChecked(kHorizontalTree));
    dialog.Ok();
  });
  EXPECT_EQ(ThePrefs.newViewType, ViewType::IndentedList);
  EXPECT_TRUE(ThePrefs.savePreferences);
}

TEST_F(PreferencesTest, TheColorCommandRepaintsTheViews) {
  ExpectColorsPicked();
  app.SendCommand(Command::TreeColors);
  driver.Settle();
  EXPECT_EQ(Background(), kSand);
}

TEST_F(PreferencesTest, TreeSpacingIsWrittenOnlyWhenPreferencesAreSaved) {
  // The pass without saving has to come first, because the second writes the entry that the first
  // expects to be empty.
  for (const bool save : {false, true}) {
    ThePrefs.savePreferences = save;
    Expect(DialogId::TreeSpacing, [](DialogDriver& dialog) {
      dialog.SetText(spacing_item::kNodeHeight, "99");
      // A height of 99 is refused and the dialog stays open, or the fields below could not be
      // filled. The horizontal spacing is not edited and keeps its 20.
      dialog.Ok();
      dialog.SetText(spacing_item::kNodeHeight, "150");
      dialog.SetText(spacing_item::kConnectorSize, "50");
      dialog.SetText(spacing_item::kVertical, "0");
      dialog.Ok();
    });
    RunDialog<TreeSpacingDlg>();
    EXPECT_EQ(GetTreeSpacing(TreeSpacing::NodeHeight), 150);
    EXPECT_EQ(GetTreeSpacingPoint(), Point(20, 0));
    EXPECT_EQ(ReadIniString("InitValues", "TreeSpacing", LocateIniFile()),
              save ? "150,50,20,0" : "");
  }
}

}  // namespace
}  // namespace varnolt
