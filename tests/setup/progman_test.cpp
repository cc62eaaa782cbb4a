/*
 * Tests the group and item commands from both ends: the text each function sends, and the desktop
 * files that appear under home once a command is carried out. The first test swaps in a receiver
 * that only records; the later ones let the commands act and read the files back. Adding an item
 * depends on state left by earlier commands, since it goes to the group last created or shown.
 */
#include "setup/base/progman.h"

#include <filesystem>

#include "platform/system/command_service.h"
#include "platform/system/command_text.h"
#include "setup/fixture.h"

namespace vtdsetup {
namespace {

using ProgmanTest = SetupTest;
using platform::CommandOutcome;
using testing::ElementsAre;
using testing::HasSubstr;

// All three folders are relative to home. An item leaves a file in the first, a group one in each
// of the other two.
constexpr char kItems[] = ".local/share/applications";
constexpr char kMenus[] = ".config/menus/applications-merged";
constexpr char kDirectories[] = ".local/share/desktop-directories";

TEST_F(ProgmanTest, BuildsEachCommandAndQuotesWhatWouldChangeIt) {
  std::vector<std::string> sent;
  platform::SetCommandReceiver([&](const platform::CommandRequest& request) {
    EXPECT_EQ(request.service + ' ' + request.topic, "PROGMAN PROGMAN");
    EXPECT_EQ(request.timeout.count(), 1000);
    sent.push_back(request.text);
    // Every call must report success, since the chain below stops at the first false and would
    // leave the later commands unsent.
    return CommandOutcome::Done;
  });
  // Unquoted, this name would end its own command and start a second one that deletes a group.
  // Quoted, with its inner quotes doubled, it stays a single argument, and parsing gives it back
  // unchanged.
  const std::string hostile = "a,\"b\")][DeleteGroup(Main";
  EXPECT_TRUE(ProgmanCreateGroup("G", "") && ProgmanCreateGroup("G", "g.grp") &&
              ProgmanDeleteGroup("G") && ProgmanShowGroup("G", -2) && ProgmanReloadGroup("G") &&
              ProgmanAddItem("run it", "I", "i.svg", 65535) && ProgmanDeleteItem("I") &&
              ProgmanReplaceItem("I") && ProgmanExit(true) && ProgmanAddItem(hostile, "I"));
  EXPECT_THAT(
      sent, ElementsAre("[CreateGroup(G)]", "[CreateGroup(G,g.grp)]", "[DeleteGroup(G)]",
                        "[ShowGroup(G,-2)]", "[ReloadGroup(G)]", "[AddItem(run it,I,i.svg,65535)]",
                        "[DeleteItem(I)]", "[ReplaceItem(I)]", "[ExitProgman(1)]",
                        R"x([AddItem("a,""b"")][DeleteGroup(Main",I)])x"));
  EXPECT_EQ(platform::ParseCommand(sent.back()),
            (platform::CommandCall{"AddItem", {hostile, "I"}}));
}

TEST_F(ProgmanTest, OnlyACommandThatWasCarriedOutCounts) {
  // The last one is well formed, but no group has been created or shown yet to take the item.
  for (const char* refused : {"", "[Unknown(a)]", "[CreateGroup()]", "[CreateGroup(\"a)]",
                              "[CreateGroup(a)b)]", "[ShowGroup(Nowhere,1)]", "[AddItem(a,b)]"}) {
    EXPECT_FALSE(ProgmanExecute(refused)) << refused;
  }
  home.Write(".local", "in the way");
  EXPECT_FALSE(ProgmanCreateGroup("G"));
  std::filesystem::remove(home.Path(".local"));
  // With .local free again, the menu is now what cannot be written. The group must then fail as a
  // whole, leaving no directory entry behind.
  home.Write(".config/menus", "in the way");
  EXPECT_FALSE(ProgmanCreateGroup("G"));
  EXPECT_THAT(NamesIn(kDirectories), ElementsAre());
  EXPECT_EQ(platform::SendCommand({.service = "OTHER"}), CommandOutcome::NoService);
  platform::SetCommandReceiver([](const auto&) { return CommandOutcome::TimedOut; });
  EXPECT_FALSE(ProgmanExit(false));
}

TEST_F(ProgmanTest, GroupsAndItemsComeAndGoInTheDesktopMenu) {
  // The second group becomes the current one, so the item named other lands there and not in G.
  ASSERT_TRUE(ProgmanCreateGroup("G") && ProgmanCreateGroup("G/../2") &&
              ProgmanAddItem("x", "other"));
  // Names match whatever their case. Of Doc, b and c, the last two are removed, and DOC overwrites
  // the file of Doc. With other from the second group, two item files remain.
  ASSERT_TRUE(
      ProgmanShowGroup("g", 1) && ProgmanAddItem("x", "Doc") && ProgmanAddItem("x", "b") &&
      ProgmanAddItem("x", "c") && ProgmanDeleteItem("B") && ProgmanReplaceItem("c") &&
      ProgmanAddItem(platform::FormatCommandLine({"notepad", "/a \"$%\\\n"}), "DOC", "icon") &&
      ProgmanReloadGroup("G"));
  EXPECT_EQ(NamesIn(kItems).size(), 2U);
  // The argument is escaped twice. A quote, dollar or backslash first gets a backslash for the
  // command line, then each backslash is doubled for the file, so one backslash ends up as four.
  // The percent sign is doubled, and the line break becomes a backslash and an n.
  EXPECT_EQ(home.Read(kItems + std::string("/vtd-g-doc.desktop")), R"([Desktop Entry]
Type=Application
Name=DOC
Icon=icon
Exec="xdg-open" "/a \\"\\$%%\\\\\n"
Terminal=false
Categories=X-vtd-g;
)");
  EXPECT_THAT(home.Read(kMenus + std::string("/vtd-g.menu")),
              testing::AllOf(HasSubstr("<Directory>vtd-g.directory<"), HasSubstr(">X-vtd-g<")));
  EXPECT_THAT(home.Read(kDirectories + std::string("/vtd-g.directory")), HasSubstr("Name=G\n"));

  EXPECT_TRUE(ProgmanDeleteGroup("G"));
  for (const char* folder : {kItems, kMenus, kDirectories}) EXPECT_EQ(NamesIn(folder).size(), 1U);
  // The deleted group was the current one, so the item has nowhere to go. Exiting clears the
  // current group in the same way, as the last check shows.
  EXPECT_FALSE(ProgmanAddItem("x", "late"));
  EXPECT_TRUE(ProgmanShowGroup("G/../2", 1) && ProgmanExit(true));
  EXPECT_FALSE(ProgmanAddItem("x", "late"));
}

}  // namespace
}  // namespace vtdsetup
