#include <unistd.h>

#include <gmock/gmock.h>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/open_file.h"
#include "platform/system/profile.h"
#include "platform/system/time_formats.h"
#include "support/model/draft_writer.h"
#include "support/model/temp_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;

class SystemTest : public testing::Test {
 protected:
  varnolt::TempHome home;
};

TEST_F(SystemTest, ReadsWritesAndCopiesFiles) {
  const std::string bytes("a\0\r\n", 4);
  home.Write("source", bytes);
  home.MakeReadOnly("source");
  EXPECT_FALSE(CanReadAndWrite("source"));
  EXPECT_TRUE(CopyFile("source", "copy"));
  EXPECT_EQ(ReadFile("copy"), bytes);
  EXPECT_TRUE(CanReadAndWrite("copy"));
  EXPECT_TRUE(RemoveFile("copy"));

  EXPECT_EQ(ReadFile(home.Write("empty")), "");
  EXPECT_EQ(ReadFile(home.Path()), std::nullopt);
  EXPECT_FALSE(CopyFile("missing", "copy"));
  EXPECT_FALSE(PathExists("copy"));
  EXPECT_FALSE(WriteFile("missing/file", "text"));
  EXPECT_FALSE(MakeFolder("source"));
}

TEST_F(SystemTest, ANewFileTakesNoNameThatIsTaken) {
  home.Write("mine", "mine");
  ASSERT_EQ(symlink("victim", "dangling"), 0);
  EXPECT_FALSE(File::CreateNew("mine"));
  EXPECT_FALSE(File::CreateNew("dangling"));
  EXPECT_EQ(home.Read("mine"), "mine");
  EXPECT_FALSE(PathExists("victim"));

  std::optional<File> fresh = File::CreateNew("fresh");
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->Write("new") && fresh->Close());
  EXPECT_EQ(home.Read("fresh"), "new");
}

TEST_F(SystemTest, TakesBackOnlyTheDraftsOfWritersThatAreGone) {
  home.MakeFolder("killed");
  home.MakeFolder("writing");
  varnolt::DraftWriter killed(home.Path("killed/file"));
  const varnolt::DraftWriter writing(home.Path("writing/file"));
  killed.Kill();
  ASSERT_EQ(ListFolder("killed").size(), 1u);
  ASSERT_EQ(ListFolder("writing").size(), 1u);
  // The number says nothing: a writer elsewhere may show any, and a writer that is gone may share
  // it with one that runs.
  const std::string nowhere = ".draft-999999999";
  ASSERT_EQ(rename(home.Path("writing/" + ListFolder("writing")[0].name).c_str(),
                   home.Path("writing/" + nowhere).c_str()),
            0);

  const std::string mine = ".draft-" + std::to_string(getpid());
  for (const std::string& name :
       std::vector<std::string>{mine, mine + "-2", nowhere + "-2", ".draft-", ".draft-1x",
                                ".draft-999999999-x", ".draft-1--1"}) {
    home.Write(name);
  }
  home.MakeFolder(".draft-999999998");
  PendingFile::RemoveAbandoned(home.Path());
  PendingFile::RemoveAbandoned(home.Path("killed"));
  PendingFile::RemoveAbandoned(home.Path("writing"));

  const auto names = [](std::string_view folder) {
    std::vector<std::string> names;
    for (const FileInfo& file : ListFolder(folder)) names.push_back(file.name);
    return names;
  };
  EXPECT_THAT(names("killed"), ElementsAre());
  EXPECT_THAT(names("writing"), ElementsAre(nowhere));
  EXPECT_THAT(names(home.Path()), testing::UnorderedElementsAre(
                                      ".draft-", ".draft-1--1", ".draft-1x", ".draft-999999998",
                                      ".draft-999999999-x", ".program", "killed", "writing"));
}

TEST(WildcardTest, KnowsOnlyStarAndQuestionMark) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"MEMO.DTD", "*.dtd", true}, {"memo.dtd~", "*.dtd", false}, {"README", "*.*", true},
      {"a.b.c", "*.c", true},      {"ab.x", "?.x", false},        {"a[1].x", "a[1].*", true},
      {"a1.x", "a[1].*", false},   {"README", "*.", true},        {"a.b", "*.", false}};
  for (const auto& [name, pattern, matches] : cases) {
    EXPECT_EQ(MatchesWildcard(name, pattern), matches) << name << " " << pattern;
  }
}

TEST_F(SystemTest, KeepsSettingsUnderTheConfigurationFolder) {
  home.SetVariable("XDG_CONFIG_HOME", home.Path("elsewhere"));
  EXPECT_EQ(SystemFolder(), home.Path("elsewhere/varnolt"));
  EXPECT_TRUE(IsFolder(SystemFolder()));
  home.SetVariable("XDG_CONFIG_HOME", "relative");
  EXPECT_EQ(SystemFolder(), home.Path(".config/varnolt"));
}

TEST(FoldersTest, FindsTheRunningProgram) {
  EXPECT_TRUE(PathExists(JoinPath(ProgramFolder(), "platform_tests")));
}

TEST_F(SystemTest, ListsHomeRootAndMediaAsDrives) {
  const auto drives = Drives();
  ASSERT_GE(drives.size(), 2U);
  EXPECT_EQ(drives[0].root, home.Path());
  EXPECT_EQ(DriveOf("docs/memo.dtd", drives), 0U);
  EXPECT_EQ(DriveOf(home.Path() + "-not", drives), DriveOf(home.Path(".."), drives));
  EXPECT_EQ(CurrentFolderOfDrive(drives[1]), "/");

  EXPECT_THAT(MountedMedia("/dev/sda1 / ext4 rw 0 0\n"
                           "/dev/sdb1 /media/ann/My\\040Stick vfat rw 0 0\n"
                           "/dev/sdc1 /mediation ext4 rw 0 0\n"
                           "host:/docs /srv/docs nfs4 rw 0 0\n"),
              ElementsAre(Drive{"/media/ann/My Stick", "My Stick", DriveKind::Removable},
                          Drive{"/srv/docs", "host:/docs", DriveKind::Remote}));
}

TEST_F(SystemTest, ReadsProfilesAsPeopleWriteThem) {
  const auto file = home.Write("a.ini",
                               "Size=1\r\n[ one ]\r\n;Size=2\r\n size = 12pt \r\nName=' a=b '\r\n"
                               "[Two]\r\nOther=x");
  EXPECT_EQ(ReadProfileInt(file, "ONE", "Size"), 12);
  EXPECT_EQ(ReadProfileString(file, "One", "Name"), " a=b ");
  EXPECT_EQ(ReadProfileString(file, "One", "Other"), std::nullopt);
  EXPECT_EQ(ReadProfileInt(file, "Two", "Other"), 0);
  EXPECT_EQ(ReadProfileString("missing.ini", "One", "Name"), std::nullopt);
}

TEST_F(SystemTest, WritesProfilesWithoutDisturbingThem) {
  const auto file = home.Write("a.ini", "; mine\n[One]\nA=1\n\n[Two]\nA=2");
  EXPECT_TRUE(WriteProfileString(file, "two", "A", "3"));
  EXPECT_TRUE(WriteProfileString(file, "One", "B", "ends in a blank "));
  EXPECT_TRUE(WriteProfileString(file, "Three", "C", ""));
  EXPECT_FALSE(WriteProfileString(file, "One", "A", "x\n[Forged]"));
  home.MakeReadOnly(file);
  EXPECT_FALSE(WriteProfileString(file, "One", "A", "4"));
  EXPECT_EQ(home.Read(file),
            "; mine\n[One]\nA=1\nB=\"ends in a blank \"\n\n[Two]\nA=3\n\n[Three]\nC=\n");
}

TEST_F(SystemTest, TakesMissingTimeFormatsFromTheLocale) {
  EXPECT_EQ(ReadTimeFormats(), (TimeFormats{"MM/dd/yy", true, true, ":", "AM", "PM"}));
  home.SetTimeFormats("iTime=0\nsTime=.\ns1159=");
  home.SetVariable("LC_ALL", "no_SUCH.locale");
  EXPECT_EQ(ReadTimeFormats(), (TimeFormats{"MM/dd/yy", false, true, ".", "", "PM"}));

  EXPECT_EQ(TimeFormatsFromPatterns("%m/%d/%Y", "%r"), (TimeFormats{"MM/dd/yyyy", false, true}));
  EXPECT_EQ(TimeFormatsFromPatterns("%-d.%-m.%Y", "%k.%M.%S"),
            (TimeFormats{"d.M.yyyy", true, false, "."}));
  EXPECT_EQ(TimeFormatsFromPatterns("%F", "%p %-I:%M"), (TimeFormats{"yyyy-MM-dd"}));
}

}  // namespace
}  // namespace platform
