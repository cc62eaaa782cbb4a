/*
 * Checks how a data dialog keeps values and controls in step. A value holds data and its limits,
 * and a binding ties it to a control; several bindings may share one value, so a change through
 * one shows in the others. Edited text is validated and stored when its field is left or the
 * dialog is accepted, and the form logs the hooks that this sets off. Modal tests run the form to
 * its end code, while the others inspect an open modeless form between steps.
 */
#include <functional>
#include <limits>
#include <optional>

#include "fixture.h"
#include "framework/data_dlg_win.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

// The same number is the help context that the Help button requests.
constexpr auto kForm = static_cast<DialogId>(31030);

enum {
  kInfo = 20,
  kName = 301,
  kLongText,
  kCount,
  kSmall = 401,
  kMedium,
  kLarge,
  kNames = 501,
  kRows,
  kScroller,
};

const DialogFamily kDialogs{[] {
  using namespace platform::templates;
  return Dialog(
      kForm, "Form",
      Column(
          Form(Field("&Name:", Edit(kName)), Field("&Text:", Edit(kLongText)),
               Field("&Count:", Edit(kCount))),
          Group("Size", Radio(kSmall, "Small"), Radio(kMedium, "Medium"), Radio(kLarge, "Large")),
          Row(List(kNames), MultiList(kRows), VScroll(kScroller)),
          Buttons(Button(kInfo, "Info"), Ok(), Button(kNoButton, "No"), Cancel(), Help())));
}};

// Has a binding of each kind, and logs its hooks.
class FormDlg : public DataDlgWin {
 public:
  FormDlg(Log& log, Modality modality) : DataDlgWin(kForm, modality), log_(log) {}

  // The order of the values matters: validation starts with the newest, so count is judged before
  // name. The bindings come after the values they refer to and are therefore destroyed first.
  StringValue name{Values(), 8, "memo"};
  StringValue longText{Values(), 400};
  IntValue count{Values(), 1, 99, 5};
  IntValue size{Values(), 1, 3, 1};
  IntValue row{Values(), 0, 99, 1};
  // Optional, so that a test can destroy this binding while the form lives on.
  std::optional<TextBinding> nameField{std::in_place, name, kName};
  NumberBinding countField{count, kCount};
  // Starts as a callable that does nothing, because calling an empty std::function throws.
  std::function<void()> afterHook = [] {};

 private:
  void Init() override {
    for (const char* text : {"alpha", "beta", "gamma"}) {
      Item(kNames).ListAppend(text);
      Item(kRows).ListAppend(text);
    }
    Bind<TextBinding>(longText, kLongText);
    Bind<ListTextBinding>(name, kNames);
    Bind<PlainBinding>(name, kInfo);
    // The three ids are consecutive, so they map to 1, 2 and 3, the whole range of size.
    for (const int id : {kSmall, kMedium, kLarge}) Bind<ButtonBinding>(size, id, id - kSmall + 1);
    Bind<ListIndexBinding>(row, kRows);
    Bind<ScrollBinding>(row, kScroller, 10);
  }
  void End(EndCode code) override { log_.Add("end", static_cast<int>(code)); }
  void FieldChanged(int id) override { Hear("changed", id); }
  void Command(int id) override { Hear("command", id); }
  void DoubleClick(int id) override { Hear("double", id); }

  void Hear(const char* hook, int id) {
    // Logging comes first, so a hook that ends the dialog leaves its own entry ahead of the end
    // entry.
    log_.Add(hook, id);
    afterHook();
  }

  Log& log_;
};

using ModalFormTest = FrameworkTest;

TEST_F(ModalFormTest, OkIsRefusedUntilEveryFieldIsValidAndThenAllIsStored) {
  FormDlg form(log, Modality::Modal);
  driver.OnDialog([&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kName), "memo");
    EXPECT_EQ(dialog.Text(kCount), "5");
    EXPECT_TRUE(dialog.IsChecked(kSmall));
    EXPECT_EQ(dialog.SelectedRow(kRows), 1);

    // 100 is one above the maximum, so Ok stores nothing in count and selects the text. That
    // selection is why typing 42 replaces 100 instead of extending it.
    dialog.SetText(kCount, "100");
    dialog.Click(kLarge);
    dialog.ClickRow(kRows, 2);
    dialog.SetText(kName, "letter");
    dialog.Ok();
    EXPECT_EQ(driver.TakeBeeps(), 1);
    EXPECT_EQ(dialog.FocusedId(), kCount);
    EXPECT_EQ(dialog.SelectedText(kCount), "100");
    EXPECT_EQ(form.count.Value(), 5);

    dialog.Type("42");
    dialog.Press(Key::Enter);
  });
  EXPECT_EQ(form.Run(), EndCode::Ok);
  EXPECT_EQ(form.name.Text(), "letter");
  EXPECT_EQ(form.count.Value(), 42);
  EXPECT_EQ(form.size.Value(), 3);
  EXPECT_EQ(form.row.Value(), 2);
}

TEST_F(ModalFormTest, CancelAndNoDoNotValidate) {
  for (const auto& [button, code] :
       {std::pair(kCancelButton, EndCode::Cancel), std::pair(kNoButton, EndCode::No)}) {
    driver.OnDialog([id = button](DialogDriver& dialog) {
      dialog.SetText(kCount, "many");
      dialog.Click(id);
    });
    EXPECT_EQ(RunDialog<FormDlg>(log, Modality::Modal), code);
  }
  EXPECT_EQ(driver.TakeBeeps(), 0);
}

TEST_F(ModalFormTest, NothingIsRoutedAfterAHookHasEndedTheDialog) {
  auto& form = NewWindow<FormDlg>(log, Modality::Modal);
  // Enter first stores the edited name, and the changed hook then ends the dialog with No. The Ok
  // command that Enter stands for is dropped, so no command 1 appears in the log.
  form.afterHook = [&] { form.EndDialog(EndCode::No); };
  driver.OnDialog([](DialogDriver& dialog) {
    dialog.SetText(kName, "letter");
    dialog.Press(Key::Enter);
  });
  EXPECT_EQ(form.Run(), EndCode::No);
  EXPECT_THAT(log.Take(), ElementsAre("changed 301", "end -1"));
}

class BindingTest : public FrameworkTest {
 protected:
  BindingTest() {
    // A modeless Run returns with the window still open, so each test starts with a live form.
    form.Run();
    driver.Settle();
  }

  FormDlg form{log, Modality::Modeless};
  DialogDriver Dialog() const { return DialogDriver(form.GetWindow()); }
};

TEST_F(BindingTest, AFieldIsStoredWhenItIsLeftAndNotBefore) {
  Dialog().SetText(kName, "letter");
  EXPECT_EQ(form.name.Text(), "memo");
  Dialog().Press(Key::Tab);
  EXPECT_EQ(form.name.Text(), "letter");
  EXPECT_THAT(log.Take(), ElementsAre("changed 301"));
}

TEST_F(BindingTest, AFieldWhoseBindingHasGoneIsNotStored) {
  Dialog().SetText(kName, "letter");
  form.nameField.reset();
  Dialog().Press(Key::Enter);
  EXPECT_EQ(form.name.Text(), "memo");
  EXPECT_THAT(log.Take(), ElementsAre("command 1", "end 1"));
}

TEST_F(BindingTest, TypingStopsAtTheValuesLengthAndSplitsNoCharacter) {
  Dialog().SetText(kName, "1234567890");
  EXPECT_EQ(Dialog().Text(kName), "12345678");
  Dialog().Press(Key::Backspace);
  // Seven bytes are present and é takes two in UTF-8, which would make nine against a limit of
  // eight, so the whole character is refused.
  Dialog().Type("é");
  EXPECT_EQ(Dialog().Text(kName), "1234567");

  // Text set by code bypasses the typing limit, so validation has to catch its 11 characters.
  form.Item(kName).SetTitle("set by code");
  EXPECT_EQ(form.FindInvalidControl(), kName);
  EXPECT_EQ(Dialog().SelectedText(kName), "set by code");
}

TEST_F(BindingTest, ALongTextIsStoredWhole) {
  const std::string text(300, 'x');
  Dialog().SetText(kLongText, text);
  Dialog().Press(Key::Tab);
  EXPECT_EQ(form.longText.Text(), text);
  EXPECT_EQ(Dialog().Text(kLongText), text);

  form.Item(kLongText).SetTitle(std::string(401, 'y'));
  EXPECT_EQ(form.FindInvalidControl(), kLongText);
}

TEST_F(BindingTest, NumbersAreTidiedOrRefused) {
  using Limits = std::numeric_limits<std::int32_t>;
  // The full range leaves refusal to the parsing. 4294967301 is 2^32 + 5 and would pass as 5 if
  // the digits wrapped around, while an empty text or a lone minus counts as 0. Accepted text is
  // rewritten plainly, " + 12 " as 12; refused text is kept and selected.
  form.count.SetRange(Limits::min(), Limits::max());
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {" + 12 ", 12},
      {"-", 0},
      {"", 0},
      {"-007", -7},
      {"00000000000000000000123", 123},
      {"2147483647", Limits::max()},
      {"-2147483648", Limits::min()},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"4294967301", {}},
      {"99999999999999999999999", {}},
      {"1 2", {}},
      {"12a", {}},
      {"+-1", {}},
  };
  for (const auto& [text, number] : cases) {
    SCOPED_TRACE(text);
    form.countField.SetTitle(text);
    ASSERT_EQ(form.countField.Validate(), number.has_value());
    if (number) {
      EXPECT_EQ(Dialog().Text(kCount), std::to_string(*number));
      form.countField.Store();
      EXPECT_EQ(form.count.Value(), *number);
    } else {
      EXPECT_EQ(Dialog().SelectedText(kCount), text);
    }
  }
}

TEST_F(BindingTest, RadioButtonsFollowTheirValue) {
  Dialog().Click(kMedium);
  // Clicking the chosen button again logs a command but no change, since the value stays 2.
  Dialog().Click(kMedium);
  EXPECT_EQ(form.size.Value(), 2);
  EXPECT_FALSE(Dialog().IsChecked(kSmall));
  EXPECT_TRUE(Dialog().IsChecked(kMedium));
  EXPECT_THAT(log.Take(), ElementsAre("changed 402", "command 402", "command 402"));
}

TEST_F(BindingTest, AListGivesItsTextToTheFieldAndIsDeselectedByAnother) {
  Dialog().DoubleClickRow(kNames, "beta");
  EXPECT_EQ(Dialog().Text(kName), "beta");
  EXPECT_THAT(log.Take(), ElementsAre("changed 501", "command 501", "double 501"));

  // Case is ignored, so BETA keeps beta selected. Setting gamma clears the selection, even though
  // the list has a gamma row.
  form.name.Set("BETA");
  EXPECT_EQ(Dialog().SelectedRow(kNames), 1);
  form.name.Set("gamma");
  EXPECT_EQ(Dialog().SelectedRow(kNames), kNoRow);
}

TEST_F(BindingTest, AListAndAScrollBarShowOneIndex) {
  Dialog().ClickRow(kRows, 2);
  EXPECT_EQ(Dialog().ScrollPos(kScroller), 2);

  // Selecting all rows by code leaves the index at 2; the step up makes it 1, and the selection
  // shrinks to that row.
  form.Item(kRows).ListSetSelAll(true);
  Dialog().Scroll(kScroller, ScrollAction::LineUp);
  EXPECT_THAT(form.Item(kRows).ListGetSel(), ElementsAre("beta"));

  // Set does not clamp, so the index can lie outside the three rows.
  for (const int nowhere : {-1, 3}) {
    form.row.Set(nowhere);
    EXPECT_EQ(Dialog().SelectedRow(kRows), kNoRow);
    EXPECT_FALSE(form.FindBinding(kRows)->Store());
  }
}

TEST_F(BindingTest, AScrollBarStepsWithinTheRange) {
  using enum ScrollAction;
  const struct {
    int maximum;
    int from;
    ScrollAction action;
    int to;
  } cases[] = {{99, 50, PageDown, 60}, {99, 50, PageUp, 40},   {99, 50, LineDown, 51},
               {99, 50, Thumb, 77},    {99, 95, PageDown, 99}, {99, 3, PageUp, 0},
               {99, 0, LineUp, 0},     {14, 5, PageDown, 7},   {3, 1, PageDown, 2}};
  // Steps stop at the ends: 95 plus 10 gives 99, and 3 minus 10 gives 0. In the short ranges a
  // page is smaller, 2 rows for a maximum of 14 and 1 for 3. Set logs nothing, so the log has one
  // entry for a move and none when the position stays.
  for (const auto& [maximum, from, action, to] : cases) {
    form.row.SetRange(0, maximum);
    form.row.Set(from);
    Dialog().Scroll(kScroller, action, 77);
    EXPECT_EQ(form.row.Value(), to);
    EXPECT_EQ(Dialog().ScrollPos(kScroller), to);
    EXPECT_EQ(log.Take().size(), from == to ? 0U : 1U);
  }
}

TEST_F(BindingTest, APlainBindingReloadsTheOtherControls) {
  Dialog().Click(kSmall);
  // This reaches the control but not the value, so the reload that Info sets off brings memo back.
  form.Item(kName).SetTitle("stray");
  Dialog().Click(kInfo);
  EXPECT_EQ(Dialog().Text(kName), "memo");
  EXPECT_THAT(log.Take(), ElementsAre("command 401", "changed 20", "command 20"));
}

// Both fields are invalid: 12 characters against 8, and 0 below 1. The later value, count, hides
// the fault in name until it is unregistered.
TEST_F(BindingTest, TheNewestValueIsJudgedFirst) {
  form.Item(kName).SetTitle("far too long");
  form.Item(kCount).SetTitle("0");
  EXPECT_EQ(form.FindInvalidControl(), kCount);
  form.count.Unregister();
  EXPECT_EQ(form.FindInvalidControl(), kName);
}

TEST_F(BindingTest, HelpOpensTheTemplatesTopic) {
  driver.AnswerDialog();  // the note that there is no help file
  Dialog().Click(kHelpButton);
  EXPECT_THAT(driver.TakeHelpRequests(), ElementsAre(platform::HelpRequest{
                                             "TEST.HLP", platform::HelpCommand::Context, 31030}));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(BoundValueTest, OnlyConstructionAndNewRangesClamp) {
  BaseWin owner;
  ValueList values(owner);
  // The minimum 10 exceeds the maximum 5. The constructor settles on 5, whereas SetRange raises
  // the maximum to 10 and the value with it.
  IntValue number(values, 10, 5, 7);
  EXPECT_EQ(number.Value(), 5);
  number.SetRange(10, 5);
  EXPECT_EQ(number.Max(), 10);
  EXPECT_EQ(number.Value(), 10);
  number.Set(-1);
  EXPECT_EQ(number.Value(), -1);

  StringValue text(values, 4, "abcdef");
  // The initial text was cut to abcd, so this changes nothing and returns false. The next argument
  // is a view into the value's own text, so Set has to cope with a source that overlaps its
  // target.
  EXPECT_FALSE(text.Set("abcd"));
  EXPECT_TRUE(text.Set(text.Text().View().substr(1)));
  EXPECT_EQ(text.Text(), "bcd");
}

}  // namespace
}  // namespace varnolt
