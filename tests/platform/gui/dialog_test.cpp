/*
 * Drives dialogs through scripts. A script is queued with the driver first, since the call that
 * opens a modal dialog returns only when that dialog has closed, and the script runs in between.
 * Most tests go through WithSampler, which opens a dialog with many kinds of controls. Events
 * gather in the shared log, and the Take functions remove what they return, so an expectation
 * covers what has happened since the last one or since the log was cleared.
 */
#include <gtest/gtest-spi.h>

#include "platform/gui/gui_fixture.h"

namespace platform {
namespace {

using namespace templates;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The ids run on from 101, and some expectations spell them out, such as "108" for kCheck and
// "113" for kDrop. A new id therefore belongs at the end.
enum ControlId {
  kName = 101,
  kSize,
  kLines,
  kPath,
  kOne,
  kTwo,
  kThree,
  kCheck,
  kNames,
  kTitles,
  kBar,
  kMany,
  kDrop,
  kCombo,
  kAdd,
  kSecret,
  kGroup,
  kCustom,
};

// The order of the controls is also the order in which Tab visits them, which several tests count
// on. An ampersand in a label marks its Alt key, as in "On&e" for Alt+E. The hidden button and the
// disabled Help are there to be skipped.
DialogTemplate Sampler() {
  return Dialog(
      7, "Sampler",
      Column(
          Row(Image(kRedSquare), Heading("Every kind of control")),
          Form(Field("&Name:", Edit(kName)),
               Field("&Size:", Row(Edit(kSize).Chars(4), Text("points"))),
               Field("Path:", Text(kPath, "a & <b>b</b>").Chars(30)),
               Field("&Kind:", DropDown(kDrop)), Field("Pattern:", DropDownEdit(kCombo))),
          Row(Group(kGroup, "Occurrence", Radio(kOne, "On&e").Icon(kRedSquare),
                    Radio(kTwo, "T&wo").Icon(kRedSquare), Radio(kThree, "Three").Icon(kRedSquare),
                    Check(kCheck, "&Check")),
              Grid(3, Label("Names"), Label("Titles"), Spacer(),
                   List(kNames).Rows(5).Chars(12).ScrolledBy(kBar),
                   List(kTitles).Rows(5).Chars(12).ScrolledBy(kBar), VScroll(kBar))
                  .Tight()),
          Row(Labelled("&Many", MultiList(kMany).Rows(4)),
              Column(Button(kAdd, "&Add"), Button(kSecret, "Secret").Hidden())),
          Labelled("&Lines", MultiEdit(kLines).Rows(3)), Rule(),
          Paragraph("A paragraph wraps at its width, however long it may turn out to be once the "
                    "writer has said all that there is to say."),
          Buttons(Ok(), Cancel(), Help().Disabled())));
}

class DialogTest : public GuiTest {
 protected:
  // Runs the script in a modal Sampler that closes on OK, Cancel and Close.
  void WithSampler(const Driver::DialogScript& script) {
    driver.OnDialog([&](DialogDriver& dialog) {
      // Drops the events from creating and filling the dialog, so that the script starts with an
      // empty log.
      log.clear();
      script(dialog);
      // Closes what the script left open. It is also reached when the script has ended the dialog
      // itself.
      CloseWindow(dialog.GetWindow());
    });
    CreateDialog(Sampler(), Modality::Modal, Logger([](Window self, const Event& event) {
                   // The lists are filled on Create, before the script runs.
                   if (event.type == EventType::Create) Fill(self);
                   // OK is 1 and Cancel is 2, while the Sampler's own controls start at 101, so
                   // one comparison finds both.
                   const bool ends =
                       event.type == EventType::Control && event.id <= kCancelId.value;
                   if (ends || event.type == EventType::Close) CloseWindow(self);
                 }));
  }

  static void Fill(Window dialog) {
    for (const Id list : {kNames, kTitles, kMany, kDrop, kCombo}) {
      for (int row = 0; row < 20; ++row) {
        ListAdd(GetControl(dialog, list), kListEnd, "row " + std::to_string(row));
      }
    }
    // Row 12 lies below the five rows in sight, so the list has to scroll, which a later test
    // checks.
    ListSelect(GetControl(dialog, kTitles), 12, true);
    // Marks the second radio button, so that a test can tell the checked one from the first.
    SetChecked(GetControl(dialog, kTwo), true);
  }

  // Control events as "101", with "+" or "-" for the focus and "!" for a double click.
  std::vector<std::string> TakeControls() {
    return Take(EventType::Control, [](const Heard& heard) {
      const ControlInfo& info = heard.event.info;
      const char* mark = info.doubleClick ? "!" : !info.focusChanged ? "" : info.gained ? "+" : "-";
      return std::to_string(heard.event.id) + mark;
    });
  }
};

TEST_F(DialogTest, EveryKindOfControlIsLaidOutCleanly) {
  WithSampler([&](DialogDriver& dialog) {
    EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
    EXPECT_EQ(GetOuterRect(dialog.Control(kName)).left, GetOuterRect(dialog.Control(kSize)).left);
    EXPECT_EQ(GetOuterRect(dialog.Control(kNames)).top, GetOuterRect(dialog.Control(kBar)).top);
    EXPECT_FALSE(dialog.IsVisible(kSecret));
    EXPECT_FALSE(dialog.IsEnabled(kHelpId));

    const Rect before = GetClientRect(dialog.GetWindow());
    // Text that is set later must not make the dialog grow, so 300 letters no longer fit. The
    // fault reported now also shows that the check above can fail.
    SetTitle(dialog.Control(kPath), std::string(300, 'x'));
    driver.Settle();
    EXPECT_EQ(GetClientRect(dialog.GetWindow()), before);
    EXPECT_THAT(dialog.LayoutFaults(), ElementsAre(HasSubstr("cuts its text off")));
  });
}

TEST_F(DialogTest, EditFieldsReportTypingAndTheFocusButNotCode) {
  WithSampler([&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.FocusedId(), kName);
    dialog.Type("é😀\t");
    // One event comes for each of the two characters, however many bytes they have, and then Tab
    // moves the focus on.
    EXPECT_THAT(TakeControls(), ElementsAre("101", "101", "101-", "102+"));
    EXPECT_EQ(dialog.Text(kName), "é😀");

    SetTitle(dialog.Control(kName), "añb");
    SetTitle(dialog.Control(kLines), "one\r\ntwo\u00A0three");
    // The end lies far beyond the text and stands for its last character. Selecting also brings
    // the focus back, and the two focus events are all that is heard, as SetTitle reports nothing.
    SelectText(dialog.Control(kName), 1, 32767);
    EXPECT_THAT(TakeControls(), ElementsAre("102-", "101+"));
    EXPECT_EQ(dialog.SelectedText(kName), "ñb");
    // A line break of two characters comes back as one, while the no-break space is kept.
    EXPECT_EQ(dialog.Text(kLines), "one\ntwo\u00A0three");

    dialog.SetText(kLines, "a\nb");
    EXPECT_EQ(dialog.Text(kLines), "a\nb");
    // The key belongs to the label, and the focus goes to the field beside it.
    dialog.Press(Alt('s'));
    EXPECT_EQ(dialog.FocusedId(), kSize);
  });
}

TEST_F(DialogTest, AFieldKeepsItsTextClearOfItsBorder) {
  WithSampler([&](DialogDriver& dialog) {
    const Window field = dialog.Control(kName);
    SetTitle(field, "MMMM");
    const int width = GetClientRect(field).right;
    const std::vector<Color> pixels = driver.Pixels(field);
    // Rounds down to the start of the middle row. At 100 by 21 pixels, 2100 / 2 / 100 * 100 gives
    // 1000, where row 10 begins.
    const auto middleRow =
        pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2 / width * width);
    const auto dark = [](Color c) { return c.red + c.green + c.blue < 3 * 96; };
    // Passes over a dark border first, so that the next dark pixel found belongs to the text.
    const auto inside = std::find_if_not(middleRow, middleRow + width, dark);
    const auto text = std::find_if(inside, middleRow + width, dark);
    EXPECT_GE(text - inside, 4) << "blank columns between the border and the text";
  });
}

TEST_F(DialogTest, ButtonsReportAndLeaveTheirMarksToTheProgram) {
  WithSampler([&](DialogDriver& dialog) {
    dialog.Click(kCheck);
    dialog.Press(Alt('e'));
    dialog.Press(Key::Up);
    // The click takes the focus from the name field and reports the check box. Alt+E reports the
    // first radio button, and Up wraps around from it to the third.
    EXPECT_THAT(TakeControls(), ElementsAre("101-", "108", "105", "107"));
    // A click is only reported, and the mark changes when the program calls SetChecked.
    EXPECT_FALSE(dialog.IsChecked(kCheck));
    EXPECT_FALSE(dialog.IsChecked(kThree));

    SetFrontWindow(dialog.Control(kCombo));
    dialog.Press(Key::Tab);
    // Tab enters the radio buttons at the checked one, not at the first, and the next Tab leaves
    // them all behind.
    EXPECT_EQ(dialog.FocusedId(), kTwo);
    dialog.Press(Key::Tab);
    EXPECT_EQ(dialog.FocusedId(), kCheck);

    // Disabling the frame of a group does not disable the buttons inside it.
    EnableWindow(dialog.Control(kGroup), false);
    EXPECT_TRUE(dialog.IsEnabled(kOne));
  });
}

TEST_F(DialogTest, EnterEscAndTheCloseBoxEndADialog) {
  // Gives the id of the last Control event, or 0 if there was none. Whether the dialog is open is
  // asked inside the script, because WithSampler closes it right afterwards.
  const auto ending = [this](const Driver::DialogScript& script) {
    WithSampler([&](DialogDriver& dialog) {
      script(dialog);
      EXPECT_FALSE(dialog.IsOpen());
    });
    const std::vector<int> ids = TakeIds(EventType::Control);
    return ids.empty() ? 0 : ids.back();
  };
  EXPECT_EQ(ending([](DialogDriver& dialog) { dialog.Press(Key::Enter); }), 1);
  EXPECT_EQ(ending([](DialogDriver& dialog) { dialog.Press(Key::Escape); }), 2);
  EXPECT_EQ(ending([](DialogDriver& dialog) { dialog.ClickCloseBox(); }), 0);
  EXPECT_EQ(ending([](DialogDriver& dialog) {
              SetFrontWindow(dialog.Control(kCancelId));
              dialog.Press(Key::Enter);
            }),
            2);
  // Enter in a list still presses OK.
  EXPECT_EQ(ending([](DialogDriver& dialog) {
              dialog.ClickRow(kNames, 1);
              dialog.Press(Key::Enter);
            }),
            1);
  // With Cancel disabled, Escape must still end the dialog, but no Control event tells of it.
  EXPECT_EQ(ending([](DialogDriver& dialog) {
              EnableWindow(dialog.Control(kCancelId), false);
              dialog.Press(Key::Escape);
            }),
            0);
}

TEST_F(DialogTest, TheDefaultFrameFollowsTheFocusToTheButtonThatEnterPresses) {
  struct Stop {
    int tabs;  // from the list above Add
    int focused;
    int framed;
  };
  constexpr int kOk = kOkId.value;
  constexpr int kCancel = kCancelId.value;
  // The second Tab passes over the hidden button and reaches the lines, and the fifth passes over
  // the disabled Help and wraps around to the name. A push button with the focus has the frame,
  // and otherwise OK has it.
  for (const auto [tabs, focused, framed] :
       {Stop{0, kMany, kOk}, Stop{1, kAdd, kAdd}, Stop{2, kLines, kOk}, Stop{3, kOk, kOk},
        Stop{4, kCancel, kCancel}, Stop{5, kName, kOk}}) {
    SCOPED_TRACE(tabs);
    std::vector<int> pressed;
    WithSampler([&](DialogDriver& dialog) {
      SetFrontWindow(dialog.Control(kMany));
      for (int tab = 0; tab < tabs; ++tab) dialog.Press(Key::Tab);
      EXPECT_EQ(dialog.FocusedId(), focused);
      EXPECT_THAT(dialog.DefaultButtons(), ElementsAre(framed));
      // Forgets the events of the way here, so that only those caused by Enter are examined.
      log.clear();
      dialog.Press(Key::Enter);
      for (const Heard& heard : std::exchange(log, {})) {
        // Control events from other kinds of controls do not count as a press.
        const bool press = heard.event.type == EventType::Control &&
                           heard.event.info.type == WindowType::PushButton;
        if (press) pressed.push_back(heard.event.id);
      }
    });
    // A field of several lines takes Enter for a line break.
    EXPECT_EQ(pressed, focused == kLines ? std::vector<int>{} : std::vector{framed});
  }
}

TEST_F(DialogTest, TheDefaultFrameLeavesAButtonThatEnterCannotPress) {
  WithSampler([&](DialogDriver& dialog) {
    // Puts the focus in a list, so that the frame belongs to OK.
    dialog.ClickRow(kMany, 1);
    EnableWindow(dialog.Control(kOkId), false);
    EXPECT_THAT(dialog.DefaultButtons(), IsEmpty());
    log.clear();
    dialog.Press(Key::Enter);
    // A disabled OK has neither the frame nor the key, so Enter reports nothing at all.
    EXPECT_THAT(TakeControls(), IsEmpty());
    EnableWindow(dialog.Control(kOkId), true);
    EXPECT_THAT(dialog.DefaultButtons(), ElementsAre(kOkId.value));

    ShowWindow(dialog.Control(kSecret));
    SetFrontWindow(dialog.Control(kSecret));
    EXPECT_THAT(dialog.DefaultButtons(), ElementsAre(kSecret));
    // Hiding the focused button moves the focus elsewhere, and the frame goes back to OK.
    ShowWindow(dialog.Control(kSecret), false);
    EXPECT_NE(dialog.FocusedId(), kSecret);
    EXPECT_THAT(dialog.DefaultButtons(), ElementsAre(kOkId.value));
    // A hidden OK loses the frame just as a disabled one does.
    ShowWindow(dialog.Control(kOkId), false);
    EXPECT_THAT(dialog.DefaultButtons(), IsEmpty());
    ShowWindow(dialog.Control(kOkId));
    EXPECT_THAT(dialog.DefaultButtons(), ElementsAre(kOkId.value));
  });
}

TEST_F(DialogTest, ListsReportClicksAndKeys) {
  WithSampler([&](DialogDriver& dialog) {
    dialog.ClickRow(kNames, 17);
    dialog.Press(Key::Down);
    dialog.DoubleClickRow(kNames, "row 2");
    dialog.ClickRow(kDrop, 15);
    // The click and the Down key report once each. A double click reports twice, first as a plain
    // click and then with its mark.
    EXPECT_THAT(TakeControls(), ElementsAre("101-", "109", "109", "109", "109!", "113"));
    EXPECT_EQ(dialog.SelectedRow(kNames), 2);
    EXPECT_EQ(dialog.Text(kDrop), "row 15");

    dialog.ClickRow(kMany, 3);
    // With Ctrl the row joins the selection instead of replacing it, and the selection is listed
    // in row order, not in the order of the clicks.
    dialog.ClickRow(kMany, 1, {.control = true});
    EXPECT_THAT(ListSelection(dialog.Control(kMany)), ElementsAre(1, 3));

    log.clear();
    // The list is scrolled by kBar, so a turn of the wheel over it is reported as a scroll action.
    driver.Wheel(dialog.Control(kNames), 1);
    dialog.Scroll(kBar, ScrollAction::PageDown);
    EXPECT_THAT(
        Take(EventType::Control, [](const Heard& one) { return one.event.info.scroll.action; }),
        ElementsAre(ScrollAction::LineDown, ScrollAction::PageDown));
  });
}

TEST_F(DialogTest, CodeChangesListsSilentlyAndSelectsNothingByItself) {
  WithSampler([&](DialogDriver& dialog) {
    // Fill selected row 12, which must be in sight. A list showing five rows then has row 8 on
    // top, and one showing eight rows has row 5.
    EXPECT_THAT(dialog.TopRow(kTitles), testing::AllOf(testing::Gt(4), testing::Le(8)));
    for (const Id id : {kNames, kMany, kDrop, kCombo}) {
      SCOPED_TRACE(id.value);
      const Window list = dialog.Control(id);
      // Adding rows alone must not select one.
      EXPECT_EQ(ListFirstSelected(list), kNoRow);
      ListSelect(list, 4, true);
      // A row inserted above moves the selection along, from 4 to 5.
      ListAdd(list, 0, "first");
      EXPECT_THAT(ListSelection(list), ElementsAre(5));
      // Deleting the selected row leaves none selected, and "row 5" moves up into its place.
      // Deleting row 99, which does not exist, changes nothing.
      ListDelete(list, 5);
      ListDelete(list, 99);
      EXPECT_EQ(ListFirstSelected(list), kNoRow);
      EXPECT_EQ(ListText(list, 5), "row 5");
      ListClear(list);
      EXPECT_EQ(ListCount(list), 0);
    }
    const Window titles = dialog.Control(kTitles);
    // Selections made while the list is suspended must still count after ListResume. Row 3 lies
    // above the rows that were in sight, so it ends up on top.
    ListSuspend(titles);
    ListSelect(titles, 19, true);
    ListSelect(titles, 3, true);
    ListResume(titles);
    EXPECT_EQ(ListTop(titles), 3);
    EXPECT_THAT(TakeControls(), IsEmpty());
  });
}

TEST_F(DialogTest, NestedDialogsTakeTheirScriptsInOrderAndBlockWhatIsBelow) {
  const Window document = OpenDocument("One", {20, 40, 320, 240});
  std::vector<int> answers;
  driver.OnDialog([&](DialogDriver& outer) {
    // Queued inside a running script, this answer serves the inner question, although the script
    // for the last question has been waiting longer.
    driver.AnswerDialog(2);
    answers.push_back(Ask("Inner?", {"Yes", "No"}));
    // The open dialog blocks the document, so this click must not reach it. The last line of the
    // test checks that.
    driver.Click(document);
    // Closing the outer dialog takes the note inside it along, so that both calls return.
    driver.OnDialog([&](DialogDriver&) { CloseWindow(outer.GetWindow()); });
    Note("Goes with its owner");
  });
  driver.OnDialog([](DialogDriver& dialog) {
    // The ampersand and the tag must appear as typed, without being read as a key mark or as
    // markup.
    EXPECT_EQ(dialog.Message(), "R&D <b>?");
    dialog.Press(Key::Enter);
  });
  Note("Outer");
  answers.push_back(Ask("R&D <b>?", {"Yes", "No"}));
  // Answers are counted from 0: the inner question got its second button, and Enter took the first
  // of the other.
  EXPECT_THAT(answers, ElementsAre(1, 0));
  EXPECT_THAT(TakeIds(EventType::MouseDown), IsEmpty());
}

TEST_F(DialogTest, ADialogThatNobodyAnswersFailsTheTest) {
  // The failure is expected, so the macro catches it. Note has to return even so, or the test
  // would hang here and after the empty script below.
  EXPECT_NONFATAL_FAILURE(Note("Anyone?"), "Nobody answers");
  driver.OnDialog([](DialogDriver&) {});
  EXPECT_NONFATAL_FAILURE(Note("Anyone?"), "left open");
}

// Paints itself red and records the events it gets, except updates and mouse moves. The record is
// shared with the test, which can read it after the control is gone.
class Swatch : public CustomHandler {
 public:
  Swatch(Window self, std::shared_ptr<std::vector<EventType>> heard)
      : self_(self), heard_(std::move(heard)) {}

  void OnEvent(const Event& event) override {
    if (event.type == EventType::Update) return CanvasOf(self_).Clear(kRed);
    if (event.type != EventType::MouseMove) heard_->push_back(event.type);
  }

 private:
  Window self_;
  std::shared_ptr<std::vector<EventType>> heard_;
};

TEST_F(DialogTest, ABarLiesInTheFrameAndLeavesTheKeysToTheDocument) {
  const auto heard = std::make_shared<std::vector<EventType>>();
  // The registered function holds the record only weakly. With a strong copy the count at the end
  // of the test could not fall to 1.
  RegisterControlClass("Swatch", [weak = std::weak_ptr(heard)](Window control) {
    return std::make_unique<Swatch>(control, weak.lock());
  });
  const Window document = OpenDocument("One", {20, 140, 320, 340});
  const Window bar = CreateDialog(Dialog(8, "Bar",
                                         Fixed(100, 20, Button(kAdd, "Add").At(50, 2, 30, 14),
                                               Custom("Unknown", 1).At(0, 0, 9, 9),
                                               Custom("Swatch", kCustom).At(5, 2, 10, 10))),
                                  Modality::Modeless, Logger());
  SetBar(bar, true);
  ShowWindow(bar);
  MoveWindow(bar, {0, 10, 900, 50});
  // The bar reaches from y = 10 to 50, so its height is 40.
  EXPECT_EQ(log.back().event.size, (Size{900, 40}));
  // The bar starts at y = 10, so this is the point (10, 4) in the bar, which lies in the swatch.
  EXPECT_EQ(driver.Pixel(TaskWindow(), {10, 14}), kRed);
  // No class is registered under the name "Unknown", so that control is not created, but the rest
  // of the bar is.
  EXPECT_FALSE(GetControl(bar, 1));

  driver.DoubleClick(GetControl(bar, kCustom), {3, 3});
  DialogDriver(bar).Click(kAdd);
  EXPECT_THAT(DialogDriver(bar).DefaultButtons(), IsEmpty());
  // The clicks in the bar have not taken the keys from the document, so the letter goes there.
  driver.Press('x');
  EXPECT_THAT(Take(EventType::Char, [](const Heard& one) { return one.window; }),
              ElementsAre(document));

  EnableWindow(bar, false);
  // The bar is disabled, so this click adds nothing: the two pairs of mouse events expected below
  // come from the double click.
  driver.Click(GetControl(bar, kCustom));
  CloseWindow(bar);
  driver.Settle();
  using enum EventType;
  EXPECT_THAT(*heard, ElementsAre(Create, Size, MouseDown, MouseUp, MouseDown, MouseUp, Destroy));
  // Only the test still holds the record, so the swatch's handler has been destroyed with its
  // control.
  EXPECT_EQ(heard.use_count(), 1);
}

TEST_F(DialogTest, AControlOfADocumentReportsToIt) {
  const Window document = OpenDocument("One", {20, 40, 320, 240});
  const Window button = CreateControl(document, Button(kAdd, "Add"), {10, 10, 50, 30});
  EXPECT_EQ(GetOuterRect(button), (Rect{10, 10, 50, 30}));
  driver.Click(button);
  CloseWindow(button);
  // Clicks where the button used to be. A single Control event in the log means that the closed
  // button no longer reports.
  driver.Click(document, {20, 20});
  EXPECT_THAT(TakeIds(EventType::Control), ElementsAre(kAdd));
}

TEST_F(DialogTest, TheColorChooserKeepsAColorForEachComponent) {
  ColorChoice choice{.dialogId = 9,
                     .listId = kDrop,
                     .caption = "Color",
                     .components = {{"Text", kBlack}, {"Fill", kWhite}, {"Line", kRed}}};
  choice.customColors.fill(kBlue);
  driver.OnDialog([&](DialogDriver& dialog) {
    dialog.ClickRow(kDrop, "Fill");
    dialog.PickColor(kAccent);
    dialog.Press(Key::Tab);
    EXPECT_EQ(dialog.FocusedId(), kOkId);
    // Selecting a component without picking a color leaves its color as it was.
    dialog.ClickRow(kDrop, "Line");
    dialog.Ok();
  });
  // If the dialog gives no result, the empty choice makes the comparison fail instead of stopping
  // the test here.
  const ColorChoice chosen = ChooseColors(choice).value_or(ColorChoice{});
  std::vector<Color> colors;
  for (const auto& component : chosen.components) colors.push_back(component.color);
  EXPECT_THAT(colors, ElementsAre(kBlack, kAccent, kRed));
  EXPECT_EQ(chosen.customColors, choice.customColors);

  driver.OnDialog([](DialogDriver& dialog) {
    dialog.PickColor(kAccent);
    dialog.Press(Key::Escape);
  });
  // Escape discards the choice, though a color had been picked.
  EXPECT_FALSE(ChooseColors(choice));
}

TEST_F(DialogTest, HelpWithoutItsFileSaysSo) {
  // There is one script for two requests. The Quit below must therefore open no message, as a
  // dialog without a script fails the test, yet both requests are recorded.
  driver.OnDialog([](DialogDriver& dialog) {
    EXPECT_THAT(dialog.Message(), HasSubstr("TEST.HLP"));
    dialog.Ok();
  });
  ShowHelp({"TEST.HLP", HelpCommand::Context, 4});
  ShowHelp({"TEST.HLP", HelpCommand::Quit});
  EXPECT_EQ(driver.TakeHelpRequests().size(), 2U);
}

}  // namespace
}  // namespace platform
