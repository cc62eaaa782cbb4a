/*
 * Walks through the whole setup program as a user would, from the first page to the start of the
 * installed program. A test lists the expected pages first, then RunSetup runs the application
 * until its frame is gone and returns the path of the program that was started, or nothing.
 * Commands for the program group go to a receiver that records them and can refuse one by its
 * number. The outcome is judged by these commands, the returned path and the files in the home.
 */
#include <sys/wait.h>

#include <algorithm>

#include "platform/system/command_service.h"
#include "platform/system/files.h"
#include "setup/fixture.h"
#include "setup/setup_app.h"

namespace vtdsetup {
namespace {

using namespace control;
using enum PageId;
using platform::CommandOutcome;
using testing::ElementsAre;

class FlowTest : public SetupTest {
 protected:
  FlowTest() {
    home.Write("disk/VTDSETUP.OPS", "MAKEDIR $DESTDIR; 0 1\nCOPY vtdemo.exe program 0 1");
    WriteProgram();
    home.MakeFolder("VARNOLT");
    platform::SetCommandReceiver([this](const platform::CommandRequest& request) {
      commands.push_back(request.text);
      // The command is recorded first, so numbers count from 1, and the 0 that failingCommand
      // starts with refuses none.
      return commands.size() == failingCommand ? CommandOutcome::Refused : CommandOutcome::Done;
    });
  }

  // The installed script appends the path it was run by to "started" in the home, which is how
  // RunSetup learns what was started.
  void WriteProgram() { home.Write("disk/program", "#!/bin/sh\nprintf %s \"$0\" >>~/started"); }

  // Returns the path of the program that was started, if any.
  std::string RunSetup() {
    // The script appends and one test may run setup several times, so what an earlier run left has
    // to go first.
    platform::RemoveFile("started");
    commands.clear();
    SetupApp app(0, nullptr);
    app.InitInstance();
    driver.Settle();
    EXPECT_FALSE(platform::TaskWindow()) << "The frame stays open.";
    while (wait(nullptr) > 0) continue;
    // Read after the children have ended; otherwise the started script might not have written its
    // path yet.
    return platform::ReadFile("started").value_or("");
  }

  void ExpectUpToGroup() { Expect({{Welcome}, {Destination}, {Confirm}}); }

  std::vector<std::string> commands;
  std::size_t failingCommand = 0;
};

TEST_F(FlowTest, SayingYesThroughoutInstallsGroupsAndStarts) {
  const std::string folder = home.Path("VARNOLT");
  Expect({{Welcome}, {Destination, kOk, folder}, {Confirm, kOk, folder}, {Group}, {RunNow}});
  EXPECT_EQ(RunSetup(), folder + "/vtdemo.exe");
  EXPECT_THAT(commands, ElementsAre("[CreateGroup(VARNOLT)]",
                                    "[AddItem(" + folder + "/vtdemo.exe,VARNOLT Demo)]",
                                    "[AddItem(notepad " + folder + "/memo.dtd,MEMO.DTD)]",
                                    "[AddItem(notepad " + folder + "/j2008.dtd,J2008.DTD)]",
                                    "[ShowGroup(VARNOLT,1)]"));
}

TEST_F(FlowTest, EveryWayOutBeforeCopyingInstallsNothing) {
  const std::vector<std::vector<PageVisit>> walks = {
      {{Welcome, kExit}},
      {{Welcome, kCancel}},
      {{Welcome}, {Destination, kExit}},
      {{Welcome}, {Destination, kCancel}, {Welcome, kExit}},
      {{Welcome}, {Destination}, {Confirm, kExit}},
      {{Welcome}, {Destination}, {Confirm, kCancel}, {Destination, kExit}},
  };
  for (const auto& walk : walks) {
    Expect(walk);
    EXPECT_EQ(RunSetup(), "");
    // The fixture itself makes this folder, so it is there but must be empty.
    EXPECT_THAT(NamesIn("VARNOLT"), ElementsAre());
    EXPECT_FALSE(platform::PathExists(".config"));
  }
}

TEST_F(FlowTest, GoingBackOffersTheChosenPathAsItWasTyped) {
  const std::string typed = home.Path("a, [b] %f $WINDIR; \"ü\\é\"");
  // Without its source, the copy fails and SourceError comes up; the program is put back while
  // that page is open.
  platform::RemoveFile("disk/program");
  Expect({{Welcome}});
  ExpectTyping(typed, {{AskToCreate}});
  // The folder does not exist on the second visit to the destination, so setup asks again whether
  // to create it. On the third it no longer asks, since the script's MAKEDIR ran before the COPY
  // that failed.
  Expect({{Confirm, kCancel, typed},
          {Destination, kOk, typed, [&] { Expect({{AskToCreate}}); }},
          {Confirm},
          {SourceError, kCancel, "", [&] { WriteProgram(); }},
          {Destination, kOk, typed},
          {Confirm, kOk, typed},
          {Group, kCancel},
          {RunNow}});
  EXPECT_EQ(RunSetup(), typed + "/vtdemo.exe");
  EXPECT_THAT(commands, ElementsAre());
}

TEST_F(FlowTest, ATypedMarkOfDirectionIsRefusedAndAJoinerInsideANameInstalls) {
  const std::string joined = home.Path("mi\u200Cxa/VARNOLT");
  Expect({{Welcome}});
  Expect({{.page = Destination, .meanwhile = [&] {
             const platform::DialogDriver page(driver.TopDialog());
             page.SetText(kPath, home.Path("VAR\u202ETLON"));
             Expect({{InvalidPath}});
             // The refused path leaves the page open, so the second path can be typed into it. The
             // OK for that one comes from Expect, after this function returns.
             page.Ok();
             page.SetText(kPath, joined);
             Expect({{AskToCreate}});
           }}});
  Expect({{Confirm, kOk, joined}, {Group, kCancel}, {RunNow}});
  EXPECT_EQ(RunSetup(), joined + "/vtdemo.exe");
}

TEST_F(FlowTest, ExitOrClosingTheFrameWhileCopyingEndsSetup) {
  const std::vector<std::function<void()>> waysOut = {
      [&] { platform::DialogDriver(driver.FindDialog(Copying)).Click(kExit); },
      [&] { driver.ClickCloseBox(platform::TaskWindow()); },
      [] { EXPECT_TRUE(platform::RequestQuit()); },
  };
  for (const auto& leave : waysOut) {
    // Posts itself again until the Copying page is up. It refers to itself, so it needs a named
    // type and must live until RunSetup returns.
    const std::function<void()> leaveOnceCopying = [&] {
      driver.FindDialog(Copying) ? leave() : platform::PostCall(leaveOnceCopying);
    };
    Expect({{Welcome}, {Destination}, {Confirm, kOk, "", leaveOnceCopying}});
    EXPECT_EQ(RunSetup(), "");
  }
}

TEST_F(FlowTest, AFailedGroupCommandStopsTheRestAndTakesTheGroupBack) {
  for (failingCommand = 1; failingCommand <= 5; ++failingCommand) {
    ExpectUpToGroup();
    Expect({{Group}, {GroupFailed, failingCommand % 2 == 0 ? kOk : kCancel}, {RunNow, kCancel}});
    EXPECT_EQ(RunSetup(), "");
    const bool created = failingCommand > 1;
    // If the first command fails there is no group to take back, so one command is sent. If the
    // third fails, three are sent and then DeleteGroup, four in all.
    ASSERT_EQ(commands.size(), failingCommand + (created ? 1 : 0));
    EXPECT_EQ(commands.back() == "[DeleteGroup(VARNOLT)]", created);
  }

  // The desktop's own menu, where items cannot be written.
  platform::SetCommandReceiver(nullptr);
  // A plain file stands where the folder for the items belongs, so they cannot be written, and the
  // menu entries made for the group must go again.
  home.Write(".local/share/applications", "in the way");
  ExpectUpToGroup();
  Expect({{Group}, {GroupFailed}, {RunNow, kCancel}});
  RunSetup();
  EXPECT_THAT(NamesIn(".config/menus/applications-merged"), ElementsAre());
  EXPECT_THAT(NamesIn(".local/share/desktop-directories"), ElementsAre());
}

TEST_F(FlowTest, ExitFromThePagesAfterCopyingCountsAsNo) {
  // These pages have no such button, so the command is made up.
  const auto exitFrom = [&](PageId id) {
    driver.OnDialog([id](platform::DialogDriver& page) {
      EXPECT_EQ(page.TemplateId(), static_cast<int>(id));
      platform::DispatchEvent(page.GetWindow(),
                              {.type = platform::EventType::Control, .id = kExit});
    });
  };
  ExpectUpToGroup();
  exitFrom(Group);
  exitFrom(RunNow);
  EXPECT_EQ(RunSetup(), "");
  EXPECT_THAT(commands, ElementsAre());

  failingCommand = 1;
  ExpectUpToGroup();
  Expect({{Group}});
  // Leaving this page by Exit does not end setup: RunNow still comes up, and its OK starts the
  // program.
  exitFrom(GroupFailed);
  Expect({{RunNow}});
  EXPECT_NE(RunSetup(), "");
}

TEST_F(FlowTest, WithoutAScriptItEndsWithoutAPage) {
  platform::RemoveFile("disk/VTDSETUP.OPS");
  EXPECT_EQ(RunSetup(), "");
}

TEST_F(FlowTest, TheFrameIsPaintedAllOverWithThePictureInItsMiddle) {
  // The frame is looked at while the first page is open, because it is gone once RunSetup returns.
  Expect({{Welcome, kExit, "", [&] {
             const platform::Window frame = platform::TaskWindow();
             const platform::Rect client = platform::GetClientRect(frame);
             EXPECT_EQ(platform::GetTitle(frame), "Setup");
             EXPECT_EQ(std::ranges::count(driver.Pixels(frame), platform::kWorkspace), 0);
             EXPECT_NE(driver.Pixel(frame, client.Center()), driver.Pixel(frame, {0, 0}));
           }}});
  RunSetup();
}

TEST_F(FlowTest, DeferredPostsFollowWhatIsPendingInOrder) {
  std::vector<int> received;
  const platform::Window window =
      platform::CreateDialog({}, platform::Modality::Modeless, [&](auto, const auto& event) {
        if (event.type == platform::EventType::Command) received.push_back(event.id);
        return 0L;
      });
  SetupApp app(0, nullptr);
  for (const int id : {1, 2})
    app.PostLater(window, {.type = platform::EventType::Command, .id = id});
  // Posted after the two deferred events but received before them: they let pass what is already
  // pending and then keep their own order.
  platform::PostCall([&] { received.push_back(0); });
  for (int moment = 0; moment < 3; ++moment) driver.Settle();
  EXPECT_THAT(received, ElementsAre(0, 1, 2));
  platform::CloseWindow(window);
}

}  // namespace
}  // namespace vtdsetup
