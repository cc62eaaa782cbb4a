/*
 * Checks which of two places LocateIniFile picks for the settings: beside the program, or the
 * user's own folder when the first cannot be written or only the second has a file. Looking must
 * not leave a file behind or touch what a link points to.
 */
#include "framework/ini_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "support/model/temp_folder.h"

namespace varnolt {
namespace {

class IniFileTest : public testing::Test {
 protected:
  // Declared first, so the temporary home is in place before the two paths are worked out.
  TempHome home;
  const std::string besideProgram = platform::JoinPath(platform::ProgramFolder(), "VARNOLT.INI");
  const std::string usersOwn = platform::JoinPath(platform::SystemFolder(), "VARNOLT.INI");
};

TEST_F(IniFileTest, GoesBesideTheProgramUnlessOnlyTheUserHasOne) {
  EXPECT_EQ(LocateIniFile(), besideProgram);
  EXPECT_FALSE(platform::PathExists(besideProgram));

  home.Write(usersOwn);
  EXPECT_EQ(LocateIniFile(), usersOwn);
  home.Write(besideProgram);
  EXPECT_EQ(LocateIniFile(), besideProgram);
}

TEST_F(IniFileTest, AReadOnlyFileIsCopiedForTheUserOnce) {
  home.Write(besideProgram, "[Import]\nDirectory=/first\nEmpty=\n");
  home.MakeReadOnly(besideProgram);
  ASSERT_EQ(LocateIniFile(), usersOwn);
  EXPECT_EQ(ReadIniString("Import", "Directory", usersOwn), "/first");
  EXPECT_EQ(ReadIniString("Import", "Empty", usersOwn, "preset"), "preset");

  EXPECT_TRUE(WriteIniString("Import", "Directory", "/second", usersOwn));
  // Locating the file again must not copy the read-only one over the user's change.
  EXPECT_EQ(ReadIniString("Import", "Directory", LocateIniFile()), "/second");
}

TEST_F(IniFileTest, TheWriteProbeNeitherFollowsNorRemovesALink) {
  const std::string elsewhere = home.Path("elsewhere");
  ASSERT_EQ(symlink(elsewhere.c_str(), besideProgram.c_str()), 0);

  EXPECT_EQ(LocateIniFile(), usersOwn);
  EXPECT_FALSE(platform::PathExists(elsewhere));
  // Removal succeeds only if the link is still there after the probe.
  EXPECT_TRUE(platform::RemoveFile(besideProgram));
}

}  // namespace
}  // namespace varnolt
