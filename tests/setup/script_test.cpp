/*
 * Feeds script texts to ReadScript and checks the InstallScript it fills: entries, option words,
 * disk labels and sections. Read returns the script as a value, and Entries flattens its list into
 * one string, so that a whole script can be compared at once.
 */
#include <gmock/gmock.h>

#include "setup/engine/script_reader.h"

namespace vtdsetup {
namespace {

using namespace std::string_literals;

InstallScript Read(const std::string& text) {
  InstallScript script;
  ReadScript(text, script);
  return script;
}

// As "destination<source size weight", with the disabled ones in parentheses.
std::string Entries(const InstallScript& script) {
  std::string all;
  for (const FileEntry& entry : script.Entries()) {
    const std::string one = entry.destination + '<' + entry.source + ' ' +
                            std::to_string(entry.size) + ' ' + std::to_string(entry.weight);
    all += (all.empty() ? "" : "|") + (entry.enabled ? one : '(' + one + ')');
  }
  return all;
}

TEST(ScriptTest, ReadsLinesTokensAndNumbers) {
  // The first text has the s suffix so that its zero byte, which ends a line here, does not end
  // the string. Lines with too few numbers add nothing. An open quote runs to the end of its line,
  // and a number too large becomes 2147483647. A line counts up to 256 bytes: 10 for the command
  // and 244 spaces leave room for just 23 of 23456. Entries are ordered by disk, and disks by
  // first mention, so x1 comes before y1.
  const std::pair<std::string, std::string> cases[] = {
      {"\x1A \tcopy a b 1 2\r\n\r\nMakeDir c 3 4\0APPEND d e 5 6"s, "a<b 1 2|c< 3 4|d<e 5 6"},
      {"; remark\nCOPY a b 1\nAPPEND a b 1\nMAKEDIR a 1\nDISK\nSECT\nCOPY a b 1 2", "a<b 1 2"},
      {R"(COPY 'a "b'"$X; c"1 2)", R"(a "b<$X; c 1 2)"},
      {"COPY '' é 1 \"2  ", "<é 1 2"},
      {"COPY a b ' +12k' x\nCOPY a b -3 99999999999", "a<b 12 0|a<b -3 2147483647"},
      {"COPY a b 1" + std::string(244, ' ') + "23456 COPY c d 1 2", "a<b 1 23"},
      {"DISK x\nDISK y\nMAKEDIR y1 0 0\nDISK X\nMAKEDIR x1 0 0\nDISK y\nMAKEDIR y2 0 0",
       "x1< 0 0|y1< 0 0|y2< 0 0"},
      {"SECT more\nMAKEDIR a 0 0\nSECT [Default]\nMAKEDIR b 0 0", "(a< 0 0)|b< 0 0"},
  };
  for (const auto& [text, entries] : cases) EXPECT_EQ(Entries(Read(text)), entries) << text;
}

TEST(ScriptTest, OptionWordsCountAmongTheFirst25Tokens) {
  std::string text = "COPY a b 0 0 text Comp RO skipro";
  // The text above has 9 tokens and the loop adds 15. SKIPNEW is therefore the 25th and still
  // counts, while OPT is the 26th and leaves the last flag false.
  for (int token = 10; token < 25; ++token) text += " unknown";
  EXPECT_EQ(Read(text + " SKIPNEW OPT").Entries().at(0).options,
            (EntryOptions{true, true, true, true, true, false}));
}

TEST(ScriptTest, ADiskKeepsItsLabelUntilItGetsAnother) {
  const InstallScript script =
      Read("DISK a old\nDISK A 'New label'\nDISK a\nDISK b two words\nDISK c");
  // Index 0 is the disk in use before any DISK line. An unquoted label is one token, so b keeps
  // only its first word, and index 4, which no line names, gives an empty label.
  const char* const labels[] = {"Installation Disk", "New label", "two", "", ""};
  for (int disk = 0; disk < std::ssize(labels); ++disk) {
    EXPECT_EQ(script.GetDiskLabel(disk), labels[disk]);
  }
}

TEST(ScriptTest, ALongLineIsNotCutInsideACharacter) {
  // The command takes 7 bytes, so the label ends at byte 255. The next letter needs two bytes and
  // only one is left of the 256, so it is dropped whole.
  const std::string fitting(248, 'x');
  EXPECT_EQ(Read("DISK a " + fitting + "é").GetDiskLabel(1), fitting);
}

TEST(ScriptTest, SectionsCanBeSwitched) {
  InstallScript script = Read("MAKEDIR a 0 0\nSECT more\nMAKEDIR b 0 0");
  // Reaches the default section too, so a ends up disabled although it was never in a named
  // section.
  script.EnableAll(false);
  script.EnableSection("MORE", true);
  script.EnableSection("unknown", true);
  EXPECT_EQ(Entries(script), "(a< 0 0)|b< 0 0");
  EXPECT_EQ(script.FindOrAddSection("yet another"), 3);
}

}  // namespace
}  // namespace vtdsetup
