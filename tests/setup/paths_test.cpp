#include "setup/base/paths.h"

#include <unistd.h>

#include <climits>

#include "platform/system/folders.h"
#include "setup/fixture.h"

namespace vtdsetup {
namespace {

using PathsTest = SetupTest;
using testing::ElementsAre;

TEST_F(PathsTest, QualifiesWhatTheFileSystemAllows) {
  home.MakeFolder("Twin");
  home.MakeFolder("TWIN");
  const std::string longestName(NAME_MAX, 'n');
  std::string tooLong = "x";
  while (tooLong.size() < PATH_MAX) tooLong += '/' + longestName;

  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"/", "/"},
      {"", home.Path()},
      {"~/DEST/../Disk/./a long.name.text", home.Path("disk/a long.name.text")},
      {"twin", home.Path("twin")},
      {"TWIN", home.Path("TWIN")},
      {longestName, home.Path(longestName)},
      {"c:", "c:"},
      {longestName + 'n', std::nullopt},
      {tooLong, std::nullopt},
      {"//a", std::nullopt},
      {"a//b", std::nullopt},
      {"/a/", std::nullopt},
      {"dest/a b", home.Path("dest/a b")},
      {" dest", std::nullopt},
      {"dest /a", std::nullopt},
      {"dest/a ", std::nullopt},
      {"dest/a\tb", std::nullopt},
      {"dest/a\nb", std::nullopt},
      {"dest/a\x7F", std::nullopt},
      {"dest/a\u0085b", std::nullopt},
      {"dest/\u00E9", home.Path("dest/\u00E9")},
  };
  for (const auto& [path, full] : cases) EXPECT_EQ(QualifyPath(path), full) << path;
}

TEST_F(PathsTest, SplitsIntoPrefixAndComponents) {
  EXPECT_EQ(PathComponentCount("/a/../c"), 3);
  EXPECT_EQ(PathComponentCount("C:\\"), 0);
  EXPECT_EQ(PathComponentCount("a/b/"), 0);
  EXPECT_EQ(PathPrefix("C:/a/b", 0), "C:/");
  EXPECT_EQ(PathPrefix("/a/b//c", 2), "/a/b");
  EXPECT_EQ(PathPrefix("/a/b//c", 3), std::nullopt);
}

TEST_F(PathsTest, TellsTheKindsOfDrive) {
  using enum platform::DriveKind;
  platform::SetMountedMedia(
      {{{home.Path("disk"), "", Removable}, {"/gone", "", Removable}, {"/share", "", Remote}}});
  const auto facts = [](const std::string& path) {
    return std::vector{DriveExists(path), IsFixedDrive(path), IsRemovableDrive(path),
                       IsRemoteDrive(path), IsDriveReady(path)};
  };
  EXPECT_THAT(facts("dest/x"), ElementsAre(true, true, false, false, true));
  EXPECT_THAT(facts("disk/x"), ElementsAre(true, false, true, false, true));
  EXPECT_THAT(facts("/gone/x"), ElementsAre(true, false, true, false, false));
  EXPECT_THAT(facts("/share/x"), ElementsAre(true, false, false, true, true));
  EXPECT_THAT(facts("z:x"), testing::Each(false));
  EXPECT_EQ(DriveIndex('Z'), 25);
}

TEST_F(PathsTest, MakesAllTheMissingDirectoriesOrNone) {
  EXPECT_EQ(CanCreatePath("dest/a/b/c"), 3);
  // The third level fails: it is the first once more.
  EXPECT_EQ(CreatePath("dest/a/b/.."), 0);
  EXPECT_THAT(NamesIn("dest"), ElementsAre());

  EXPECT_EQ(CreatePath("dest/a/b/c"), 3);
  EXPECT_TRUE(IsDirectory("dest/a/b/c"));
  EXPECT_TRUE(IsFile(home.Write("file")));
  for (const char* path : {"dest/a", "file", "file/a", "dest//x", "C:/x"}) {
    EXPECT_EQ(CreatePath(path), 0) << path;
  }
  EXPECT_FALSE(CanWriteTo("file/a"));
}

TEST_F(PathsTest, TheWriteProbeTouchesNothingThatIsThere) {
  home.Write("dest/1", "mine");
  ASSERT_EQ(symlink("../victim", "dest/2"), 0);
  EXPECT_TRUE(CanWriteTo("dest"));
  EXPECT_EQ(home.Read("dest/1"), "mine");
  EXPECT_FALSE(PathExists("victim"));
  EXPECT_THAT(NamesIn("dest"), ElementsAre("1"));
}

}  // namespace
}  // namespace vtdsetup
