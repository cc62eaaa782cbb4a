/*
 * Covers the variable tables, the text expansion built on them, and the folder variables an
 * installation uses. The folder tests share the fixture's table: media and program folder are set
 * first, then the variables derived from them, and the results are read back by expansion.
 */
#include "setup/base/variables.h"

#include "platform/system/folders.h"
#include "setup/engine/install_script.h"
#include "setup/fixture.h"

namespace vtdsetup {
namespace {

TEST(VarTableTest, ExpandsOnlyCompleteReferencesAndOnlyOnce) {
  VarTable table;
  table.Get("NAME") = "value";
  table.Get("_n1") = "$NAME;";
  // Names match whatever their case, and an unknown or empty name expands to nothing. A dollar
  // sign without a complete reference stays as it is, so of two in a row only the second starts
  // one. An inserted value is not expanded again.
  const std::pair<const char*, const char*> cases[] = {
      {"a $name;$Name; b", "a valuevalue b"},
      {"$_N1;", "$NAME;"},
      {"[$unknown;$;]", "[]"},
      {"$1; $ x; $NAME $NAME-; $$NAME; $", "$1; $ x; $NAME $NAME-; $value $"},
  };
  for (const auto& [text, expanded] : cases) EXPECT_EQ(ExpandVariables(&table, text), expanded);
}

TEST(VarTableTest, OnlyLookupAsksTheParent) {
  VarTable parent;
  VarTable table(&parent);
  parent.Get("shared") = "inherited";
  EXPECT_THAT(table.Lookup("SHARED"), testing::Pointee(std::string("inherited")));
  EXPECT_FALSE(table.Remove("shared"));

  // Get adds an empty entry of the table's own, which hides the parent's.
  const std::string& own = table.Get("shared");
  EXPECT_EQ(own, "");
  // The reference must survive the table's growth, since callers may hold on to it. It ends with
  // the Remove below, after which the parent's value shows again.
  for (int i = 0; i < 500; ++i) table.Get("name" + std::to_string(i));
  EXPECT_EQ(table.Lookup("shared"), &own);
  EXPECT_TRUE(table.Remove("Shared"));
  EXPECT_EQ(table.Lookup("shared"), parent.Lookup("shared"));
}

using VariablesTest = SetupTest;

TEST_F(VariablesTest, DescribeEachFolderThreeWaysWithoutDoublingASeparator) {
  const auto described = [&](const std::string& name) {
    return ExpandVariables(&variables, '$' + name + "DIR;|$" + name + "PATH;|$" + name + "DRIVE;");
  };
  // Must come before the built-in variables are set, because the drive of the program folder is
  // found among these media.
  platform::SetMountedMedia({{{"/media/cd", "cd", platform::DriveKind::Removable}}});
  platform::SetProgramFolder("/media/cd/setup");
  SetBuiltInVariables(variables);
  SetDestinationVariables(variables, "/");

  const std::string system = home.Path(".config/varnolt");
  EXPECT_EQ(described("WIN"), system + '|' + system + "/|" + home.Path());
  EXPECT_EQ(described("SYS"), described("WIN"));
  EXPECT_EQ(described("EXE"), "/media/cd/setup/.|/media/cd/setup/|/media/cd");
  EXPECT_EQ(described("SRC"), described("EXE"));
  // For the root the drive is empty, so that a separator written after it is the only one.
  EXPECT_EQ(described("DEST"), "/|/|");
}

TEST_F(VariablesTest, AnEntryBelowTheRootHasOneSeparator) {
  // The second spelling expands to a slash followed by a backslash, which must merge into one
  // separator. The third starts with an empty drive and so has just one from the start.
  for (const char* destination : {"sub\\file", "$DESTDIR;\\sub\\file", "$DESTDRIVE;\\sub\\file"}) {
    InstallScript script;
    script.AddEntry(0, 0) = {.enabled = true, .destination = destination};
    script.Install(&variables, "/");
    EXPECT_EQ(variables.Get(variable::kDestFile), "/sub/file");
  }
}

}  // namespace
}  // namespace vtdsetup
