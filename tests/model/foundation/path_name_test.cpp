/*
 * Checks how path names are split, filled from patterns, made absolute and matched against files
 * on disk. The first tests work on text alone; those that need real files create them in a
 * temporary home, which relative paths are resolved against.
 */
#include "model/foundation/path_name.h"

#include <gmock/gmock.h>

#include "support/model/temp_folder.h"

namespace varnolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

StringList Found(const PathName& pattern, FindKind kind) {
  StringList names;
  for (const auto& entry : FindFiles(pattern, kind)) names.emplace_back(entry.name);
  return names;
}

TEST(PathNameTest, SplitsAtTheLastSlashAndDot) {
  // Only the last dot after the last slash starts the extension, so dots in directories do not
  // matter. With false the directory loses its closing slash, and the root becomes empty.
  EXPECT_EQ(PathName("/a.b/Memo.v2.DTD").SplitPath(), (PathParts{"/a.b/", "Memo.v2", ".DTD"}));
  EXPECT_EQ(PathName("/a.b/memo").SplitPath(false), (PathParts{"/a.b", "memo", ""}));
  EXPECT_EQ(PathName("/memo").SplitPath(false), (PathParts{"", "memo", ""}));
}

TEST(PathNameTest, FillsAPatternFromItsFileName) {
  // The pattern's directory is kept and the path's own is dropped. In "*.*" the missing extension
  // of memo leaves no dot behind, and question marks beyond the end of the name add nothing.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/docs/MEMO.DTD", "*.BAK", "MEMO.BAK"},
      {"X.Y", "/a/COPY?.*", "/a/COPYX.Y"},
      {"memo", "*.dtd", "memo.dtd"},
      {"memo", "*.*", "memo"},
      {"é", "???.x", "é.x"},
      {"abc.d", "A*z.?", "Abc.d"}};
  for (const auto& [path, pattern, result] : cases) {
    EXPECT_EQ(PathName(path).ApplyWildcard(pattern), result);
  }
}

TEST(PathNameTest, KnowsDirectoriesAndEndsThemInASlash) {
  const TempHome home;
  home.Write("Docs/memo.dtd");
  // The directory none does not exist, so the dots are resolved in the text, not on disk. Docs
  // does exist and gets a closing slash; the file below does not.
  EXPECT_EQ(PathName("Docs/./none/..").MakeFullPath(), home.Path("Docs/"));
  EXPECT_EQ(PathName("Docs/memo.dtd").MakeFullPath(), home.Path("Docs/memo.dtd"));
  EXPECT_EQ(PathName("/..").MakeFullPath(), "/");
  EXPECT_EQ(PathName().SetToCurrentDir(), home.Path() + '/');
  EXPECT_EQ(PathName().SetToCurrentDirOfDrive(platform::Drives()[1]), "/");

  for (const char* path : {"/", "Docs", "Docs/", "D*"}) {
    EXPECT_TRUE(PathName(path).IsRootOrDirectory()) << path;
  }
  for (const char* path : {"", "docs", "Docs/memo.dtd", "Docs/*"}) {
    EXPECT_FALSE(PathName(path).IsDirectory()) << path;
  }
}

TEST(PathNameTest, FindsFilesByPattern) {
  const TempHome home;
  for (const char* name : {"b.DTD", "a.dtd", ".hidden.dtd", "notes", "old.dtd/x"}) home.Write(name);
  // A wildcard pattern ignores case, but the plain name b.dtd further down must match exactly.
  // Hidden files appear only when the pattern itself starts with a dot, and old.dtd is a
  // directory, so it is missing here.
  EXPECT_THAT(Found("*.dtd", FindKind::Files), ElementsAre("a.dtd", "b.DTD"));
  EXPECT_THAT(Found(home.Path("*.*"), FindKind::FilesAndDirectories),
              ElementsAre("a.dtd", "b.DTD", "notes", "old.dtd"));
  EXPECT_THAT(Found(".h*", FindKind::Files), ElementsAre(".hidden.dtd"));
  EXPECT_THAT(Found("b.dtd", FindKind::Files), IsEmpty());
  EXPECT_THAT(Found("missing/*", FindKind::Files), IsEmpty());
}

}  // namespace
}  // namespace varnolt
