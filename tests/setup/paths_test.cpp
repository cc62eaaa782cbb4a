/*
 * Checks the path helpers against a scratch home folder: which texts are accepted and what full
 * path they become, how a path splits, what kind of drive holds it, and how folders are made and
 * probed for writing. Relative paths resolve against home, which the fixture supplies. The tests
 * lay out files through home, call a helper, and then look at the folder again, so that side
 * effects count as much as return values.
 */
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
  // The longest name one component may have; the table refuses it with a single n more. The loop
  // below joins such names until the whole is too long. With the usual Linux limits of 255 and
  // 4096, sixteen rounds of 256 bytes give 4097, so only the total length can be the reason for
  // refusal.
  const std::string longestName(NAME_MAX, 'n');
  std::string tooLong = "x";
  while (tooLong.size() < PATH_MAX) tooLong += '/' + longestName;

  // Each path stands beside its full form, or nullopt where it must be refused. DEST and Disk come
  // back in lower case because a single existing folder matches them. The name twin matches both
  // Twin and TWIN but equals neither, so it stays as typed.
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

TEST_F(PathsTest, TakesNoInvisibleCharacterAtEitherEndNorALineBreakOrADisguiseAnywhere) {
  // Each of these may stand inside a name, but shows as nothing at its start or end.
  // clang-format off
  const char* const blanks[] = {
      "\u00A0", "\u1680", "\u2002", "\u200A", "\u202F", "\u205F", "\u3000",  // spaces
      "\u00AD", "\u200C", "\u200D", "\U000E0001", "\U000E007F",            // format
      "\u034F", "\u115F", "\u1160", "\u17B5", "\u180B", "\u180F", "\u3164",  // ignorable
      "\uFE00", "\uFE0F", "\uFFA0", "\uFFF0", "\U000E0000", "\U000E0FFF"};
  // clang-format on
  // These reorder the text or stand unseen inside a word, so are taken nowhere.
  const char* const disguises[] = {"\u061C", "\u200B", "\u200E", "\u200F", "\u202A", "\u202E",
                                   "\u2060", "\u2064", "\u2066", "\u2069", "\uFEFF"};
  // Puts the character before a name, after it and in place of it, each time as the last and as
  // the first component. That makes six refusals, and shows that the rule holds for every
  // component, not just for the ends of the whole path.
  const auto atTheEnds = [](const std::string& character) {
    for (const std::string& name : {character + "x", "x" + character, character}) {
      EXPECT_EQ(QualifyPath("dest/" + name), std::nullopt) << name;
      EXPECT_EQ(QualifyPath(name + "/dest"), std::nullopt) << name;
    }
  };
  // The loop variable is a std::string because the literals around it could not be joined to a
  // plain character pointer with a plus sign.
  for (const std::string blank : blanks) {
    atTheEnds(blank);
    EXPECT_EQ(QualifyPath("dest/a" + blank + "b"), home.Path("dest/a" + blank + "b")) << blank;
  }
  for (const std::string disguise : disguises) {
    atTheEnds(disguise);
    EXPECT_EQ(QualifyPath("dest/a" + disguise + "b"), std::nullopt) << disguise;
    EXPECT_EQ(QualifyPath("a" + disguise + "b/dest"), std::nullopt) << disguise;
  }

  const std::pair<std::string, bool> names[] = {
      {"a\u2028b", false},
      {"a\u2029b", false},
      {"a\u0085b", false},
      {"a\u009Fb", false},
      // No valid UTF-8: cut short, out of place, overlong, a surrogate, beyond the last character.
      {"a\xC3", false},
      {"a\xE2\x80", false},
      {"a\x80", false},
      {"a\xFF", false},
      {"a\xC0\xA0", false},
      {"a\xE0\x80\xA0", false},
      {"a\xED\xA0\x80", false},
      {"a\xF4\x90\x80\x80", false},
      {"\u00E9t\u00E9", true},
      {"\u65E5\u672C", true},
      {"\U0001F44D", true},
  };
  // Only acceptance is compared here, not the resulting path.
  for (const auto& [name, valid] : names) {
    EXPECT_EQ(QualifyPath("dest/" + name).has_value(), valid) << name;
  }
}

TEST_F(PathsTest, SplitsIntoPrefixAndComponents) {
  // The two dots count as a component like any other. The other two results are 0 for different
  // reasons: the first path is nothing but a prefix, the second ends in a separator and is refused
  // as a whole.
  EXPECT_EQ(PathComponentCount("/a/../c"), 3);
  EXPECT_EQ(PathComponentCount("C:\\"), 0);
  EXPECT_EQ(PathComponentCount("a/b/"), 0);
  EXPECT_EQ(PathPrefix("C:/a/b", 0), "C:/");
  // The empty component is reached only when a third one is asked for, so two components still
  // give a prefix and three give none.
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
  // No x is ever made in this test: the answers come from the medium that holds the path. They
  // stand in the order exists, fixed, removable, remote, ready.
  EXPECT_THAT(facts("dest/x"), ElementsAre(true, true, false, false, true));
  EXPECT_THAT(facts("disk/x"), ElementsAre(true, false, true, false, true));
  // A removable medium whose folder is missing keeps its kind and still exists, but is not ready.
  EXPECT_THAT(facts("/gone/x"), ElementsAre(true, false, true, false, false));
  EXPECT_THAT(facts("/share/x"), ElementsAre(true, false, false, true, true));
  EXPECT_THAT(facts("z:x"), testing::Each(false));
  // Letters are numbered from A as 0, even though no drive z: exists here.
  EXPECT_EQ(DriveIndex('Z'), 25);
}

TEST_F(PathsTest, MakesAllTheMissingDirectoriesOrNone) {
  // Counts the levels a, b and c that would have to be made, and makes none of them.
  EXPECT_EQ(CanCreatePath("dest/a/b/c"), 3);
  // The third level fails: it is the first once more.
  EXPECT_EQ(CreatePath("dest/a/b/.."), 0);
  // The folders a and b, made before the failure, must be gone again.
  EXPECT_THAT(NamesIn("dest"), ElementsAre());

  EXPECT_EQ(CreatePath("dest/a/b/c"), 3);
  EXPECT_TRUE(IsDirectory("dest/a/b/c"));
  EXPECT_TRUE(IsFile(home.Write("file")));
  // In turn: already there, taken by a file, below a file, an empty component, and a drive that
  // does not exist.
  for (const char* path : {"dest/a", "file", "file/a", "dest//x", "C:/x"}) {
    EXPECT_EQ(CreatePath(path), 0) << path;
  }
  EXPECT_FALSE(CanWriteTo("file/a"));
}

TEST_F(PathsTest, TheWriteProbeTouchesNothingThatIsThere) {
  home.Write("dest/1", "mine");
  // The link leads to a file that does not exist. A probe that created dest/2 by following it
  // would make victim outside dest, which the check below would notice.
  ASSERT_EQ(symlink("../victim", "dest/2"), 0);
  EXPECT_TRUE(CanWriteTo("dest"));
  EXPECT_EQ(home.Read("dest/1"), "mine");
  EXPECT_FALSE(PathExists("victim"));
  EXPECT_THAT(NamesIn("dest"), ElementsAre("1"));
}

}  // namespace
}  // namespace vtdsetup
