/*
 * Runs dialogs and their controls against a scripted driver and checks their answers, the order of
 * events and the assertions they raise. A script is given to the driver before a modal Run,
 * because Run returns once the dialog has ended. LoggingDlg writes its start, end and deletion to
 * the shared log, which the tests then take and compare. The control tests use a modeless dialog,
 * which stays open while the test body works on its items.
 */
#include <functional>

#include "fixture.h"
#include "framework/res_dlg_win.h"
#include "framework/window_def.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform::templates;

constexpr auto kSave = static_cast<DialogId>(31010);
constexpr auto kMissing = static_cast<DialogId>(31011);
constexpr int kOther = 10;
constexpr int kList = 500;
constexpr int kFirstRadio = 701;

// kMissing has no dialog here, which the tests of failed creation rely on.
const DialogFamily kDialogs{[] {
  return Dialog(kSave, "Save?",
                Column(MultiList(kList), Radio(kFirstRadio, "A"), Radio(kFirstRadio + 1, "B"),
                       Radio(kFirstRadio + 2, "C"),
                       Buttons(Ok(), Button(kNoButton, "No"), Cancel(), Button(kOther, "Other"))));
}};

// The log is held by reference and written to in the destructor, so it must outlive the dialog. A
// test swaps onInit or validate after construction and before Run.
class LoggingDlg : public ResDlgWin {
 public:
  explicit LoggingDlg(Log& log, DialogId id = kSave, Modality modality = Modality::Modal)
      : ResDlgWin(id, modality), log_(log) {}
  ~LoggingDlg() override { log_.Add("deleted"); }

  std::function<void()> onInit = [] {};
  std::function<bool()> validate = [] { return true; };

 private:
  void Init() override {
    log_.Add(IsVisible() ? "init, showing" : "init");
    onInit();
  }
  bool Validate() override { return validate(); }
  void End(EndCode code) override { log_.Add("end", static_cast<int>(code)); }

  Log& log_;
};

using DialogTest = FrameworkTest;

TEST_F(DialogTest, EachWayOutGivesItsCodeAndDeletesTheDialogOnce) {
  const std::pair<platform::Driver::DialogScript, EndCode> ways[] = {
      {[](DialogDriver& dialog) { dialog.Ok(); }, EndCode::Ok},
      {[](DialogDriver& dialog) { dialog.Press(Key::Enter); }, EndCode::Ok},
      {[](DialogDriver& dialog) { dialog.Cancel(); }, EndCode::Cancel},
      {[](DialogDriver& dialog) { dialog.Press(Key::Escape); }, EndCode::Cancel},
      {[](DialogDriver& dialog) { dialog.ClickCloseBox(); }, EndCode::Cancel},
      {[](DialogDriver& dialog) {
         // This click must leave the dialog open, or the click on kNoButton would find nothing to
         // press.
         dialog.Click(kOther);
         dialog.Click(kNoButton);
       },
       EndCode::No},
  };
  for (const auto& [script, code] : ways) {
    driver.OnDialog(script);
    EXPECT_EQ(RunDialog<LoggingDlg>(log), code);
    EXPECT_THAT(log.Take(),
                ElementsAre("init", "end " + std::to_string(static_cast<int>(code)), "deleted"));
  }
}

TEST_F(DialogTest, ADialogOnTheStackIsLeftToItsOwner) {
  {
    // Run closes a dialog that is a local variable but does not delete it, so IsGone can still be
    // asked and "deleted" is logged when the scope ends.
    LoggingDlg dialog(log);
    driver.AnswerDialog();
    EXPECT_EQ(dialog.Run(), EndCode::Ok);
    EXPECT_TRUE(dialog.IsGone());
    EXPECT_THAT(log.Take(), ElementsAre("init", "end 1"));
  }
  EXPECT_THAT(log.Take(), ElementsAre("deleted"));
}

TEST_F(DialogTest, ADialogThatCannotBeMadeAnswersCancelAndIsDeleted) {
  // Without a window neither Init nor End runs, yet the object is still deleted.
  EXPECT_EQ(RunDialog<LoggingDlg>(log, kMissing), EndCode::Cancel);
  EXPECT_THAT(log.Take(), ElementsAre("deleted"));
}

TEST_F(DialogTest, ADialogMayEndInItsInit) {
  auto& dialog = NewWindow<LoggingDlg>(log);
  dialog.onInit = [&] { dialog.EndDialog(EndCode::No); };
  EXPECT_EQ(dialog.Run(), EndCode::No);
  EXPECT_THAT(log.Take(), ElementsAre("init", "end -1", "deleted"));
}

TEST_F(DialogTest, ADialogEndedUnderANestedOneEndsOnlyOnce) {
  auto& outer = NewWindow<LoggingDlg>(log);
  // The first script presses OK on outer, which runs a second dialog before the OK is granted. The
  // second script meanwhile ends outer with No. When validate then returns true, the pending OK
  // must find outer already ended: "end -1" is logged and no "end 1" follows.
  outer.validate = [&] {
    RunDialog(kSave);
    log.Add("validated");
    return true;
  };
  driver.AnswerDialog();
  driver.OnDialog([&](DialogDriver& inner) {
    outer.EndDialog(EndCode::No);
    if (inner.IsOpen()) inner.Ok();
  });
  EXPECT_EQ(outer.Run(), EndCode::No);
  EXPECT_THAT(log.Take(), ElementsAre("init", "end -1", "validated", "deleted"));
}

TEST_F(DialogTest, AModelessDialogStaysUntilItIsEnded) {
  auto& dialog = NewWindow<LoggingDlg>(log, kSave, Modality::Modeless);
  // A modeless Run returns at once, and its Cancel does not mean that the dialog has ended.
  EXPECT_EQ(dialog.Run(), EndCode::Cancel);
  EXPECT_TRUE(dialog.IsVisible());

  dialog.EndDialog(EndCode::Ok);
  EXPECT_FALSE(driver.FindDialog(kSave));
  EXPECT_THAT(log.Take(), ElementsAre("init", "end 1", "deleted"));
}

TEST_F(DialogTest, MisuseReportsItsAssertion) {
  ResDlgWin dialog(kSave);
  EXPECT_FALSE(dialog.LoadResource(kMissing));
  EXPECT_FALSE(dialog.CreateFromDef(Modality::Modeless));
  ASSERT_TRUE(dialog.LoadResource(kSave));
  ASSERT_TRUE(dialog.CreateFromDef(Modality::Modeless));
  EXPECT_FALSE(dialog.CreateFromDef(Modality::Modeless));
  EXPECT_FALSE(dialog.CreateFromResource(kSave, Modality::Modeless));
  const WindowDef definition;
  dialog.ReplaceDefinition(&definition);
  EXPECT_THAT(driver.TakeAssertions(), ElementsAre(10024, 10025, 10022, 10000));

  using enum EventType;
  for (const EventType type : {Update, MouseDown, MouseUp, MouseDouble, MouseMove, VScroll, HScroll,
                               Font, Command, Quit}) {
    dialog.DispatchEvent({.type = type});
  }
  // The qualified name switches off virtual dispatch, so DlgWin's own OnQuit runs even if a
  // derived class overrides it.
  dialog.DlgWin::OnQuit(false);
  EXPECT_THAT(driver.TakeAssertions(),
              ElementsAre(10012, 10013, 10014, 10015, 10016, 10017, 10018, 10019, 10020, 10021));
  EXPECT_FALSE(dialog.IsGone());
}

class ControlTest : public FrameworkTest {
 protected:
  ControlTest() { dialog.Run(); }

  ResDlgWin dialog{kSave, Modality::Modeless};
  // Members are built before the constructor body calls Run, so this Control is made while the
  // dialog has no window and must look its window up when used.
  Control list = dialog.Item(kList);
};

TEST_F(ControlTest, ListsAreFilledAndSelected) {
  {
    const SuspendedList filling(list);
    for (const char* text : {"b", "c", "d"}) list.ListAppend(text);
    list.ListAdd(0, "a");
    list.ListDelete(2);
  }
  EXPECT_THAT(list.ListGetAll(), ElementsAre("a", "b", "d"));

  list.ListSetSel(list.ListGetSelIndex());
  EXPECT_EQ(list.ListGetSelIndex(), kNoRow);
  EXPECT_EQ(list.ListGetFirstSel(), "");

  list.ListSetSelAll(true);
  list.ListSetSel(0, false);
  EXPECT_THAT(list.ListGetSel(), ElementsAre("b", "d"));
  EXPECT_EQ(list.ListGetFirstSel(), "b");
}

TEST_F(ControlTest, SortedItemsGoAfterTheirEquals) {
  // Case is ignored, and "_" comes before the letters, as it does when they are compared in lower
  // case. "beta" equals "BETA" and goes behind it, at row 3. The 200 letters go in at row 5 and
  // are cut to 147.
  for (const char* text : {"gamma", "Alpha", "BETA", "_"}) InsertSortedListItem(list, text);
  EXPECT_EQ(InsertSortedListItem(list, "beta"), 3);
  EXPECT_EQ(InsertSortedListItem(list, std::string(200, 'z')), 5);
  EXPECT_THAT(list.ListGetAll(),
              ElementsAre("_", "Alpha", "BETA", "beta", "gamma", std::string(147, 'z')));
}

TEST_F(ControlTest, CheckingARadioButtonUnchecksItsRange) {
  for (const int id : {kFirstRadio, kFirstRadio + 2}) dialog.Item(id).CheckBox(true);
  dialog.Item(kFirstRadio + 1).CheckRadioRange(kFirstRadio, kFirstRadio + 2);
  // The last id is one below the first, so the range is empty: an assertion is raised and the
  // second button stays checked.
  dialog.Item(kFirstRadio).CheckRadioRange(kFirstRadio, kFirstRadio - 1);
  EXPECT_THAT(TakeAssertions(), ElementsAre(Assertion::EmptyRadioRange));
  for (const int offset : {0, 1, 2}) {
    EXPECT_EQ(dialog.Item(kFirstRadio + offset).IsChecked(), offset == 1);
  }
}

TEST_F(ControlTest, ControlsAreMadeAndClosedOnlyInPlainWindows) {
  struct DefinedButton : Control {
    DefinedButton() { HoldDefinition({Button(kOther + 1, "Defined").At(10, 50, 80, 30)}); }
  };
  ScreenWin window;
  window.Create({});

  Control button;
  ASSERT_TRUE(button.Create(window, Button(kOther, "Made"), {10, 10, 90, 40}));
  EXPECT_EQ(Control(window, kOther).GetTitle(), "Made");
  button.Close();
  EXPECT_FALSE(button.GetWindow());
  EXPECT_THAT(driver.TakeAssertions(), IsEmpty());

  EXPECT_FALSE(button.CreateFromDef(window));
  DefinedButton defined;
  EXPECT_TRUE(defined.CreateFromDef(window));
  EXPECT_EQ(defined.GetTitle(), "Defined");
  defined.CreateFromDef(dialog);
  button.Create(dialog, Button(kOther + 2, "Intruder"), {0, 0, 9, 9});
  // Closing a dialog's item is reported as misuse, but the item loses its window all the same.
  list.Close();
  EXPECT_FALSE(list.GetWindow());
  EXPECT_THAT(driver.TakeAssertions(), ElementsAre(10005, 10006, 10007, 10008, 10009, 10010));
}

}  // namespace
}  // namespace varnolt
