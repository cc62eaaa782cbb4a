/*
 * Drives setup end to end: each test lays out files under disk and dest in the fixture's home,
 * runs a script through Install or Uninstall, and then compares names, contents, dates and modes.
 * Pages that setup will show are queued with Expect beforehand, because the script runs through
 * them before the call returns; each visit names the button to press and may run code while the
 * page is up. The table of copy cases covers single entries, and the later tests cover paths,
 * links, disks, progress, drafts and removal. File size limits and mounted media are process-wide
 * state that callbacks change in the middle of a run.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/open_file.h"
#include "setup/fixture.h"
#include "support/model/child_process.h"
#include "support/model/draft_writer.h"

namespace vtdsetup {
namespace {

using namespace control;
using enum PageId;
using testing::ElementsAre;
using testing::Pair;

// A fixed date in the past, so a copy that takes over its source's date can be told from one dated
// by the clock.
constexpr std::time_t kSourceDate = 800'000'000;
constexpr char kMissing[] = "<missing>";

// Writes beyond the limit come up short, as on a full disk.
void LimitFileSize(std::optional<rlim_t> bytes) {
  // By default this signal ends the process. Ignored, it lets a write that begins at the limit
  // fail with an error that setup can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit moves. The hard limit is read first and left alone, as an unprivileged
  // process could not raise it again; without a value the soft limit goes back up to it.
  limit.rlim_cur = bytes.value_or(limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The number that ends the name of a removal draft. lstat looks at the name itself, so a link
// gives its own inode and not that of its target.
std::string InodeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return std::to_string(status.st_ino);
}

void Write(const std::string& path, const std::string& contents) {
  // A failed assertion returns from this helper only; the caller carries on with the test recorded
  // as failed.
  ASSERT_TRUE(platform::WriteFile(path, contents));
}

// As a script for the old platform would name it.
std::string Backslashed(std::string path) {
  std::ranges::replace(path, '/', '\\');
  return path;
}

// One entry that takes disk/in to dest/out.
struct CopyCase {
  // Also becomes the name of the test, so it must be unique and hold only characters that
  // GoogleTest allows in names.
  std::string name;
  std::string command = "COPY";
  std::string options;
  // Without a value disk/in is not written at all. As the default is "new", a case has to say so
  // with empty braces.
  std::optional<std::string> source = "new";
  // Stores the source in compressed form; setup unpacks it only if the options say COMP, too.
  bool compress = false;
  // Contents of dest/out before the run; without a value there is no such file.
  std::optional<std::string> existing;
  // Runs after both files are written and before the former date and mode are noted, so its
  // changes count as the state that a skipped copy must keep.
  std::function<void()> prepare;
  // In the order of their appearance. The button of the last one decides whether the run counts as
  // cancelled.
  std::vector<PageVisit> pages;
  // What dest/out holds in the end, or kMissing if it must not exist.
  std::string expected;
};

// GoogleTest finds this by its name and prints the case with it, instead of dumping the bytes of
// the object.
void PrintTo(const CopyCase& copy, std::ostream* out) { *out << copy.name; }

std::vector<CopyCase> CopyCases() {
  // Several blocks of 8,000 bytes, so the copying loop has to go round more than once.
  const std::string large = SampleBytes(40'000);
  const std::string block(8000, 'x');
  // With "x$V;" behind it, the x has offset 7997 and the reference takes 7998 to 8000. Its
  // semicolon is thus the first byte after a window of 8,000, and the reference must be carried
  // over to be replaced.
  const std::string almostBlock(7997, 'x');

  // The file in place is newer by a single second, which is enough for SKIPNEW to keep it.
  const auto olderSource = [] { SetDate("dest/out", kSourceDate + 1); };
  // Equal dates do not count as newer, so SKIPNEW replaces the file.
  const auto sameDate = [] { SetDate("dest/out", kSourceDate); };
  const auto readOnly = [] { chmod("dest/out", S_IRUSR); };
  // Used while an error page is up: even after the file becomes writable, a retry reports the same
  // error. The case then calls readOnly again, because an untouched file is checked for the mode
  // it had at the start.
  const auto writable = [] { chmod("dest/out", S_IRUSR | S_IWUSR); };
  const auto truncateSource = [] { ASSERT_EQ(truncate("disk/in", 9000), 0); };
  // One byte less than a block, so output of 8,000 bytes or more cannot be written whole.
  const auto fillDisk = [] { LimitFileSize(7999); };
  // Must run before the case ends even if the copy is cancelled; otherwise the limit would go on
  // to hamper whatever this process writes next.
  const auto makeRoom = [] { LimitFileSize(std::nullopt); };
  // Sets the date as well, since the finished copy is compared with kSourceDate.
  const auto insertDisk = [] { Write("disk/in", "new"), SetDate("disk/in", kSourceDate); };
  // On a removable drive an absent source first brings up the prompt for the disk, and the source
  // error only if the file is still absent after Ok. On a fixed drive the error comes at once.
  const auto removable = [] {
    platform::SetMountedMedia({{{platform::FullPath("disk"), "", platform::DriveKind::Removable}}});
  };

  // The callback takes effect before the button's outcome is acted on, so Ok retries under the
  // changed conditions.
  const auto error = [](const char* text, int button, std::function<void()> meanwhile = {}) {
    return PageVisit{DestinationError, button, text, std::move(meanwhile)};
  };
  const char* const cannotCreate = "Error while creating file:";
  const char* const cannotWrite = "Error while writing file:";
  const char* const cannotRead = "Error while reading file:";
  const char* const cannotAppend = "Cannot append to file:";

  // Some expectations are easy to miss. Plain starts from a longer file, 80,000 bytes against
  // 40,003, so a leftover tail would show, and without TEXT its "$V;" stays as it is. Text shows
  // that names ignore case, an unknown name gives nothing, and a dollar sign without a closing
  // semicolon is ordinary text. SKIPRO leaves a read-only file quietly with OPT but reports an
  // error without it; with neither, the file is replaced. PartialAppendRetried must end with the
  // source added once, with no bytes of the first attempt left over.
  return {
      {.name = "Plain",
       .source = large + "$V;",
       .existing = large + large,
       .expected = large + "$V;"},
      {.name = "PlainOfOneBlock", .source = block, .expected = block},
      {.name = "PlainEmpty", .source = "", .expected = ""},
      {.name = "Compressed",
       .options = "COMP",
       .source = large,
       .compress = true,
       .expected = large},
      {.name = "CompressedEmpty",
       .options = "COMP",
       .source = "",
       .compress = true,
       .expected = ""},
      {.name = "NotCompressedAfterAll", .options = "COMP", .source = large, .expected = large},
      {.name = "Text",
       .options = "TEXT",
       .source = "$v;$V; $5 $no; $V",
       .expected = "valuevalue $5  $V"},
      {.name = "TextEmpty", .options = "TEXT", .source = "", .expected = ""},
      {.name = "TextOfOneWindow", .options = "TEXT", .source = block, .expected = block},
      {.name = "TextWithReferenceAcrossWindow",
       .options = "TEXT COMP",
       .source = almostBlock + "x$V;" + block,
       .compress = true,
       .expected = almostBlock + "xvalue" + block},
      {.name = "Append",
       .command = "APPEND",
       .existing = large,
       .prepare = readOnly,
       .expected = large + "new"},
      {.name = "AppendToNothing",
       .command = "APPEND",
       .pages = {error(cannotAppend, kCancel)},
       .expected = kMissing},

      {.name = "SkipsNewer",
       .options = "SKIPNEW OPT",
       .existing = "old",
       .prepare = olderSource,
       .expected = "old"},
      {.name = "ReplacesSameDate",
       .options = "SKIPNEW OPT",
       .existing = "old",
       .prepare = sameDate,
       .expected = "new"},
      {.name = "SkipsReadOnly",
       .options = "SKIPRO OPT",
       .existing = "old",
       .prepare = readOnly,
       .expected = "old"},
      {.name = "ReplacesWritable", .options = "SKIPRO", .existing = "old", .expected = "new"},
      {.name = "ReplacesReadOnly", .existing = "old", .prepare = readOnly, .expected = "new"},
      {.name = "MakesReadOnly",
       .options = "RO",
       .existing = "old",
       .prepare = readOnly,
       .expected = "new"},
      {.name = "SkipWithoutOptStands",
       .options = "SKIPRO",
       .existing = "old",
       .prepare = readOnly,
       .pages = {error(cannotCreate, kOk, writable), error(cannotCreate, kCancel, readOnly)},
       .expected = "old"},

      {.name = "MissingOnFixedDrive",
       .source = {},
       .pages = {{SourceError, kOk, "Cannot find file:"}, {SourceError, kCancel, "disk/in"}},
       .expected = kMissing},
      {.name = "MissingDisk",
       .source = {},
       .prepare = removable,
       .pages = {{InsertDisk, kOk, "Installation Disk"}, {SourceError, kOk, "", insertDisk}},
       .expected = "new"},
      {.name = "UnknownCompression",
       .options = "COMP",
       .source = "SZDD\x88\xF0\x27\x33Z......",
       .pages = {{SourceError, kCancel}},
       .expected = kMissing},
      {.name = "TruncatedSource",
       .options = "COMP",
       .source = large,
       .compress = true,
       .existing = "old",
       .prepare = truncateSource,
       .pages = {error(cannotRead, kOk), error(cannotRead, kCancel)},
       .expected = "old"},
      {.name = "TruncatedHeader",
       .options = "COMP TEXT",
       .source = "SZDD\x88\xF0\x27\x33"
                 "A",
       .pages = {error(cannotRead, kCancel)},
       .expected = kMissing},

      {.name = "FailedWrite",
       .source = large,
       .existing = "old",
       .prepare = fillDisk,
       .pages = {error(cannotWrite, kCancel, makeRoom)},
       .expected = "old"},
      {.name = "FailedWriteRetried",
       .source = large,
       .prepare = fillDisk,
       .pages = {error(cannotWrite, kOk, makeRoom)},
       .expected = large},
      {.name = "ShortTextWriteRetried",
       .options = "TEXT",
       .source = block,
       .prepare = fillDisk,
       .pages = {error(cannotWrite, kOk, makeRoom)},
       .expected = block},
      {.name = "PartialAppendRetried",
       .command = "APPEND",
       .source = large,
       .existing = "old",
       .prepare = fillDisk,
       .pages = {error(cannotWrite, kOk, makeRoom)},
       .expected = "old" + large},
  };
}

class CopyTest : public SetupTest, public testing::WithParamInterface<CopyCase> {};

// Runs one case and checks the result, the contents, the date, the mode and the names left in
// dest.
TEST_P(CopyTest, LeavesTheRightFile) {
  const CopyCase& copy = GetParam();
  variables.Get("V") = "value";
  if (copy.source) {
    // The date is set last, because writing the file would change it.
    SetDate(home.Write("disk/in", copy.compress ? Compressed(*copy.source) : *copy.source),
            kSourceDate);
  }
  if (copy.existing) home.Write("dest/out", *copy.existing);
  if (copy.prepare) copy.prepare();
  // Noted after prepare and before the run; these two values are what an untouched file is held
  // to.
  const bool wasReadOnly = platform::IsReadOnly("dest/out");
  const std::time_t formerDate = DateOf("dest/out");

  Expect(copy.pages);
  // Only the last page counts, as an earlier one answered with Ok leads to a retry. The test for
  // an empty list must come first, since back() needs an element.
  const bool cancelled = !copy.pages.empty() && copy.pages.back().button == kCancel;
  EXPECT_EQ(Install(copy.command + " out in 100 1 " + copy.options),
            cancelled ? Result::Cancel : Result::Ok);

  // A plain comparison with a shortened message, so that a failure does not print 40,000 bytes.
  EXPECT_TRUE(home.Read("dest/out") == copy.expected) << home.Read("dest/out").substr(0, 80);
  // Judged by contents alone: a new case whose copy equals the file already there would be taken
  // for untouched and held to the old date and mode.
  const bool untouched = copy.expected == copy.existing.value_or(kMissing);
  // A file that was extended or had its references replaced takes the date of the source, too.
  EXPECT_EQ(DateOf("dest/out"), untouched ? formerDate : kSourceDate);
  // Compares the whole option string, so a case that joins RO with another option would need a
  // different test here. Append starts from a read-only file and must leave a writable one.
  EXPECT_EQ(platform::IsReadOnly("dest/out"), untouched ? wasReadOnly : copy.options == "RO");
  // A draft left behind would show up as a second name. An empty folder passes, as the cases that
  // end without a file need.
  EXPECT_THAT(NamesIn("dest"), testing::Each("out"));
}

INSTANTIATE_TEST_SUITE_P(Copies, CopyTest, testing::ValuesIn(CopyCases()),
                         [](const auto& info) { return info.param.name; });

class InstallTest : public SetupTest {
 protected:
  // Gives each test a source to copy; those that need other contents overwrite it.
  InstallTest() { home.Write("disk/in", "new"); }

  // Looks the page up afresh on each call, so it is of use only while a copy is under way, as in
  // the callback of a visit.
  platform::DialogDriver Progress() { return platform::DialogDriver(driver.FindDialog(Copying)); }
  // The full bar is 338 wide; the widths expected below are shares of that.
  int BarWidth() { return platform::GetOuterRect(Progress().Control(kBar)).Width(); }
};

TEST_F(InstallTest, FindsPathsByBackslashVariableAndLetterCase) {
  home.Write("disk/Sub/Data.txt", "data");
  home.Write("dest/ReadMe", "old");
  // The second MAKEDIR must find the folder a under its other letter case instead of making A
  // beside it. A leading backslash means the destination or source folder, so \top lands in dest,
  // while $WINDRIVE; leads to the root of the test's home. The last entry belongs to a section
  // that is not installed.
  EXPECT_EQ(Install(R"(MAKEDIR a\b 0 0
                       MAKEDIR $DESTDIR;\A 0 0
                       COPY A\B\out SUB\DATA.TXT 0 0
                       COPY README $SRCDIR;\in 0 0
                       COPY $WINDRIVE;\outside in 0 0
                       COPY \top \in 0 0
                       COPY $SYSDIR;\WIN.INI in 0 0
                       SECT extras
                       COPY extra in 0 0)"),
            Result::Ok);
  // One a, no A and no README show that existing names were found and kept; extra is absent
  // because its section was left out.
  EXPECT_THAT(NamesIn("dest"), ElementsAre("ReadMe", "a", "top"));
  EXPECT_EQ(home.Read("dest/a/b/out"), "data");
  EXPECT_EQ(home.Read("dest/ReadMe"), "new");
  EXPECT_EQ(home.Read("outside"), "new");
  EXPECT_EQ(home.Read(platform::JoinPath(platform::SystemFolder(), "WIN.INI")), "new");
}

TEST_F(InstallTest, APathMayReferToTheFilesOfTheEntryBefore) {
  // References are replaced when an entry's turn comes. After the first entry $DESTFILE; stands
  // for dest/out, so the second copies dest/out to dest/out.bak.
  EXPECT_EQ(Install("COPY out in 0 0\nCOPY $DESTFILE;.bak $DESTFILE; 0 0"), Result::Ok);
  EXPECT_THAT(NamesIn("dest"), ElementsAre("out", "out.bak"));
}

TEST_F(InstallTest, AnExtendedFileKeepsItsOwnerAndPermissions) {
  const std::string profile = home.Write("dest/profile", "#!/bin/sh\n");
  // Only root may give a file away, so only then is a foreign owner tested. Other users set their
  // own id, which is permitted, and the check of the owner holds trivially.
  const uid_t owner = geteuid() == 0 ? 12345 : geteuid();
  ASSERT_EQ(chown(profile.c_str(), owner, getegid()), 0);
  ASSERT_EQ(chmod(profile.c_str(), S_IRUSR | S_IWUSR), 0);

  EXPECT_EQ(Install("APPEND profile in 0 0"), Result::Ok);

  struct stat status {};
  ASSERT_EQ(stat(profile.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, owner);
  // The text begins like a shell script, and still the file gains no execute bits: extending it
  // keeps the mode it had.
  EXPECT_EQ(status.st_mode & ACCESSPERMS, S_IRUSR | S_IWUSR);
}

TEST_F(InstallTest, OnlyProgramsGetExecuteBits) {
  // The mark of a program comes to light only once the file is unpacked, so the decision has to
  // look at the bytes written and not at those on the disk.
  home.Write("disk/program", Compressed("\177ELF" + SampleBytes(100)));
  Install("COPY program program 0 0 COMP\nCOPY OLD.EXE in 0 0\nCOPY text in 0 0");
  // Even for root this check fails on a file with no execute bit at all, so the test means the
  // same for any user.
  EXPECT_EQ(access("dest/program", X_OK), 0);
  EXPECT_EQ(access("dest/OLD.EXE", X_OK), 0);
  EXPECT_NE(access("dest/text", X_OK), 0);
}

TEST_F(InstallTest, NothingEscapesTheDestination) {
  home.Write("private/file", "mine");
  // The target of a symbolic link is resolved from the folder that holds the link, hence the step
  // up out of dest.
  ASSERT_EQ(symlink("../private", "dest/folder"), 0);
  ASSERT_EQ(symlink("../private/file", "dest/soft"), 0);
  // A second name for the same inode: writing in place through dest/hard would change private/file
  // as well.
  ASSERT_EQ(link("private/file", "dest/hard"), 0);

  const std::string leak = Backslashed(home.Path("private/leak"));
  // A reference that gives nothing must not leave an outside path usable behind it, so the same
  // path is tried bare, after an empty name, after an unknown name and with forward slashes.
  const std::string leaks[] = {"COPY " + leak + " in 0 0", "COPY $;" + leak + " in 0 0",
                               "COPY $NOSUCH;" + leak + " in 0 0",
                               "COPY " + home.Path("private/leak") + " in 0 0"};
  for (const char* refused :
       {R"(COPY ..\private\file in 0 0)", R"(MAKEDIR x\..\..\private\new 0 0)",
        R"(COPY folder\file in 0 0)", R"(MAKEDIR $DESTPATH;folder\new 0 0)", "APPEND soft in 0 0",
        R"(COPY C:\file in 0 0)", "COPY folder/.. in 0 0", leaks[0].c_str(), leaks[1].c_str(),
        leaks[2].c_str(), leaks[3].c_str()}) {
    // Queued anew for each script, since each run uses up one visit.
    Expect({{DestinationError, kCancel}});
    EXPECT_EQ(Install(refused), Result::Cancel) << refused;
  }
  // Copying onto a symbolic link is accepted where appending through it was refused: the copy
  // takes the place of the link and leaves its target alone.
  EXPECT_EQ(Install("COPY soft in 0 0\nAPPEND hard in 0 0"), Result::Ok);

  EXPECT_EQ(home.Read("dest/soft"), "new");
  // The extended text stands under this name only; private/file keeps the old inode with "mine".
  EXPECT_EQ(home.Read("dest/hard"), "minenew");
  EXPECT_EQ(home.Read("private/file"), "mine");
  EXPECT_THAT(NamesIn("private"), ElementsAre("file"));
}

TEST_F(InstallTest, TheSourceFolderAsDestinationKeepsItsSources) {
  // rmdir succeeds only on an empty folder, so this must come before anything is written to dest.
  ASSERT_EQ(rmdir("dest"), 0);
  ASSERT_EQ(symlink("disk", "dest"), 0);
  const std::string packed = Compressed(SampleBytes(100));
  home.Write("disk/packed", packed);

  // Meant for the third entry. Unpacking packed onto itself would destroy the source, whereas
  // copying in onto itself passes without a page.
  Expect({{DestinationError, kCancel, "Error while creating file:"}});
  const std::string script =
      "COPY in in 0 0\nCOPY out packed 0 0 COMP\nCOPY packed packed 0 0 COMP";
  EXPECT_EQ(Install(script), Result::Cancel);
  EXPECT_EQ(home.Read("disk/out"), SampleBytes(100));
  // Of the names in the script only out may go, since in and packed are themselves the sources.
  Uninstall(script);

  EXPECT_EQ(home.Read("disk/out"), kMissing);
  EXPECT_EQ(home.Read("disk/in"), "new");
  EXPECT_EQ(home.Read("disk/packed"), packed);
}

TEST_F(InstallTest, ADirectoryThatCannotBeMadeIsTriedAgain) {
  // A file where the path needs a folder makes the first attempt fail. The callback removes it,
  // and the retry after Ok then creates both levels.
  home.Write("dest/taken");
  Expect({{DestinationError, kOk, "Error while creating directory:\n" + home.Path("dest/taken/sub"),
           [] { platform::RemoveFile("dest/taken"); }}});
  EXPECT_EQ(Install("MAKEDIR taken/sub 0 0"), Result::Ok);
  EXPECT_TRUE(platform::IsFolder("dest/taken/sub"));
}

TEST_F(InstallTest, EachDiskHasItsOwnPromptAndItsOwnBar) {
  // Makes the absent file late a matter of a disk to insert rather than a source error.
  platform::SetMountedMedia({{{home.Path("disk"), "", platform::DriveKind::Removable}}});
  Expect({{InsertDisk, kOk, "Installation Disk",
           [&] {
             EXPECT_EQ(BarWidth(), 254);  // three quarters of 338
             EXPECT_EQ(Progress().Text(kSourceFile), home.Path("disk/late"));
             EXPECT_EQ(Progress().Text(kDestinationFile), home.Path("dest/b"));
             home.Write("disk/late", "late");
             // A drive without a disk is no longer among the mounted media.
             platform::SetMountedMedia(std::vector<platform::Drive>());
           }},
          {InsertDisk, kCancel, "Disk Two", [&] { EXPECT_EQ(BarWidth(), 0); }}});
  // Disk 2 comes first in the script, yet its file is copied after those of the default disk. The
  // last number of an entry is its share of the bar: with a done, 3 of 3 + 1 give 253.5, rounded
  // to 254. Were disk 2 counted as well, 3 of 9 would give 113. The second prompt finds the bar
  // back at 0.
  EXPECT_EQ(Install(R"(DISK 2 "Disk Two"
                       COPY c second 3 5
                       DISK [default]
                       COPY a in 3 3
                       COPY b late 4 1)"),
            Result::Cancel);
  // The cancelled entry leaves nothing behind, and the files finished before it stay.
  EXPECT_THAT(NamesIn("dest"), ElementsAre("a", "b"));
  EXPECT_FALSE(driver.FindDialog(Copying));
}

TEST_F(InstallTest, TheBarMovesWithinAFile) {
  home.Write("disk/in", SampleBytes(32'000));
  // Two blocks of 8,000 fit and the third comes up short after 4,000, so the error page appears
  // with half of the 32,000 bytes done.
  LimitFileSize(20'000);
  Expect({{DestinationError, kCancel, "", [&] {
             // Lifted first, so the limit does not outlast this test.
             LimitFileSize(std::nullopt);
             EXPECT_EQ(BarWidth(), 169);  // two blocks of four
           }}});
  Install("COPY out in 32000 100");
}

TEST_F(InstallTest, TheProgressButtonsStopItAfterTheCurrentFile) {
  for (const auto& [button, result] : {std::pair(kCancel, Result::Cancel), {kExit, Result::Exit}}) {
    // The second round has to find the same state as the first: no source for the first entry and
    // no copy of it.
    platform::RemoveFile("disk/late");
    platform::RemoveFile("dest/first");
    Expect({{SourceError, kOk, "", [&, id = button] {
               home.Write("disk/late");
               // The event goes straight to the progress window while the error page is still up.
               // The page's Ok then retries, the first file is finished, and only then does the
               // stop take effect.
               platform::DispatchEvent(Progress().GetWindow(),
                                       {.type = platform::EventType::Control, .id = id});
             }}});
    EXPECT_EQ(Install("COPY first late 0 1\nCOPY second in 0 1"), result);
    EXPECT_THAT(NamesIn("dest"), ElementsAre("first"));
  }
}

TEST_F(InstallTest, NoDraftOfAKilledCopyOutlastsTheNextRun) {
  const std::string script = "MAKEDIR sub 0 1\nCOPY sub\\file in 0 1";
  ASSERT_EQ(Install(script), Result::Ok);
  // Leaves a draft on disk as a process killed while writing would.
  varnolt::DraftWriter(home.Path("dest/sub/file")).Kill();
  // Another copy of setup, still at work, keeps its own.
  varnolt::DraftWriter running(home.Path("dest/sub/file"));
  // The finished file, the abandoned draft and the draft of the writer still running.
  ASSERT_EQ(NamesIn("dest/sub").size(), 3u);

  // Only the abandoned draft may go; the other still has a live writer.
  EXPECT_EQ(Install(script), Result::Ok);
  EXPECT_EQ(NamesIn("dest/sub").size(), 2u);
  // Now both drafts are without a writer, and the next run has to clear more than one for the same
  // target.
  running.Kill();
  varnolt::DraftWriter(home.Path("dest/sub/file")).Kill();
  EXPECT_EQ(Install(script), Result::Ok);
  EXPECT_THAT(NamesIn("dest/sub"), ElementsAre("file"));

  // Removal clears such drafts as well. If it did not, the draft would keep sub from being empty
  // and the folder would stay.
  varnolt::DraftWriter(home.Path("dest/sub/file")).Kill();
  EXPECT_EQ(Uninstall(script), Result::Ok);
  EXPECT_THAT(NamesIn("dest"), ElementsAre());

  // An appended file is the user's to keep, but not what a stopped run left beside it.
  home.Write("dest/log/notes", "mine");
  varnolt::DraftWriter(home.Path("dest/log/notes")).Kill();
  EXPECT_EQ(Uninstall("APPEND log\\notes in 0 1"), Result::Ok);
  EXPECT_THAT(NamesIn("dest/log"), ElementsAre("notes"));
}

TEST_F(InstallTest, TheUsersOwnFilesNamedLikeDraftsStay) {
  const std::string script = R"(MAKEDIR sub 0 1
                                COPY sub\file in 0 1
                                COPY $SYSDIR;\WIN.INI in 0 1)";
  // Kept by hand, or left by a writer of a file that the script does not name.
  std::vector<std::string> theirs;
  for (const auto& [folder, target] :
       {std::pair(home.Path("dest/sub"), "file"), {platform::SystemFolder(), "WIN.INI"}}) {
    const std::string draft = folder + "/." + target + ".vtd-draft-";
    // Names that resemble drafts but do not follow the pattern that setup uses for this target.
    theirs.push_back(home.Write(folder + "/.draft-123", "mine"));
    theirs.push_back(home.Write(folder + "/.draft-5-6", "mine"));
    home.MakeReadOnly(theirs.back());
    // Follows the pattern, but the number at its end is not the inode of the file.
    theirs.push_back(home.Write(draft + "1", "mine"));
    // The closest likeness. The number in a name can match the file's inode only if the file
    // exists first, so it is written under a passing name and then renamed, which keeps the inode.
    theirs.push_back(draft + InodeOf(home.Write(draft + "x", "mine")));
    ASSERT_EQ(rename((draft + "x").c_str(), theirs.back().c_str()), 0);
    home.MakeReadOnly(theirs.back());
    const std::vector<std::string> before = NamesIn(folder);
    // Leaves a real draft for notes, which the script does not mention; the count after it makes
    // sure that the draft exists, as the test would otherwise prove less than it claims.
    varnolt::DraftWriter(folder + "/notes").Kill();
    ASSERT_EQ(NamesIn(folder).size(), before.size() + 1);
  }
  // Each folder holds five names: the four files written here and the draft for notes. The count
  // also shows that the installed file itself is gone.
  const auto allTheirsStay = [&] {
    for (const std::string& path : theirs) EXPECT_EQ(home.Read(path), "mine") << path;
    return NamesIn("dest/sub").size() == 5 && NamesIn(platform::SystemFolder()).size() == 5;
  };

  EXPECT_EQ(Install(script), Result::Ok);
  EXPECT_EQ(Uninstall(script), Result::Ok);
  EXPECT_TRUE(allTheirsStay());
  // A second round, since what the first one left must not be mistaken for its drafts either.
  EXPECT_EQ(Install(script), Result::Ok);
  EXPECT_EQ(home.Read("dest/sub/file"), "new");
  EXPECT_EQ(Uninstall(script), Result::Ok);
  EXPECT_TRUE(allTheirsStay());
}

TEST_F(InstallTest, AFailedCopyIntoTheSystemFolderLeavesNoFolderForIt) {
  const std::string configuration = platform::FolderPart(platform::SystemFolderPath()).data();
  // Checked before the run, because the last check would prove nothing about a folder that was
  // already there.
  ASSERT_FALSE(platform::PathExists(configuration));
  // Ok makes setup try again, so the retry has to clean up after itself, too.
  Expect({{DestinationError, kOk}, {DestinationError, kCancel}});
  EXPECT_EQ(Install(R"(COPY $SYSDIR;\missing\WIN.INI in 0 0)"), Result::Cancel);
  EXPECT_FALSE(platform::PathExists(configuration));
}

using UninstallTest = InstallTest;

// Covers what removal takes and what it leaves. The read-only a\locked goes, as do same, whose
// date equals the source's, and the emptied folders. A read-only file under SKIPRO, a newer one
// under SKIPNEW, an appended file and a folder with something of the user's in it stay.
TEST_F(UninstallTest, ZeroesAndDeletesOnlyWhatWasCopied) {
  // One byte more than 4,096, so zeroing has to reach a short piece at the end.
  constexpr std::size_t kSize = 4097;
  home.Write("disk/in", std::string(kSize, 'x'));
  home.Write("dest/log");
  const std::string script = R"(MAKEDIR a 0 1
                                COPY a\locked in 0 1 RO
                                MAKEDIR a\b 0 1
                                COPY a\b\file in 0 1
                                MAKEDIR used 0 1
                                COPY used\file in 0 1
                                COPY kept in 0 1 RO SKIPRO
                                COPY edited in 0 1 SKIPNEW
                                COPY same in 0 1 SKIPNEW
                                APPEND log in 0 1
                                SECT other
                                COPY used\mine in 0 1)";
  ASSERT_EQ(Install(script), Result::Ok);
  // Bears the name of an entry in a section that is not installed, so the script mentions the file
  // but did not copy it.
  home.Write("dest/used/mine", "mine");
  SetDate(home.Write("dest/edited", "mine"), DateOf("disk/in") + 1);
  // Opened before the removal: the contents stay readable through this handle after the name is
  // gone, which is how the zeros can be seen.
  std::optional<platform::File> stillOpen = platform::File::OpenForReading("dest/a/locked");

  // Runs once setup handles events, while the removal is under way. The result is still Ok and the
  // files are gone, so Escape does not stop it.
  platform::PostCall([&] { driver.Press(platform::Key::Escape); });
  EXPECT_EQ(Uninstall(script), Result::Ok);

  EXPECT_THAT(NamesIn("dest"), ElementsAre("edited", "kept", "log", "used"));
  EXPECT_THAT(NamesIn("dest/used"), ElementsAre("mine"));
  EXPECT_EQ(home.Read("dest/edited"), "mine");
  EXPECT_EQ(home.Read("dest/kept"), home.Read("disk/in"));
  EXPECT_EQ(home.Read("dest/log"), home.Read("disk/in"));
  // One byte longer than the file. The last question mark survives the read only if zeroing did
  // not make the file longer.
  std::string remains(kSize + 1, '?');
  EXPECT_EQ(stillOpen ? stillOpen->Read(remains) : 0, kSize);
  EXPECT_EQ(remains, std::string(kSize, '\0') + '?');
}

TEST_F(UninstallTest, ARemovalKilledWhileZeroingIsFinishedByTheNextRun) {
  // Large enough for the watcher to look in between the first zeros and the last.
  constexpr std::size_t kSize = 8'000'000;
  SetDate(home.Write("disk/big.bin", std::string(kSize, 'x')), kSourceDate);
  // Both entries have SKIPNEW, so the next run must still remove the half-zeroed file and yet keep
  // the one that the user changed later.
  const std::string script = "COPY big.bin big.bin 8000000 99 SKIPNEW\nCOPY edited in 0 1 SKIPNEW";
  ASSERT_EQ(Install(script), Result::Ok);
  SetDate(home.Write("dest/edited", "mine"), DateOf("disk/in") + 1);

  varnolt::ChildProcess removal([&](const std::function<void()>& ready) {
    // Opened before the removal starts, so the handle follows the file even if its name changes.
    const int installed = open("dest/big.bin", O_RDONLY | O_CLOEXEC);
    std::function<void()> watch = [&] {
      // Starts as 'x', so a read that fails looks like a file not yet touched and the watch goes
      // on.
      std::array<char, 2> ends{'x', 'x'};
      std::ignore = pread(installed, &ends[0], 1, 0);
      std::ignore = pread(installed, &ends[1], 1, kSize - 1);
      // Zeros at the front and the old contents at the end mean that zeroing is half done. Until
      // then the watch posts itself again and lets the removal go on between two looks.
      if (ends[0] != '\0' || ends[1] != 'x') return platform::PostCall(watch);
      ready();
      // Holds the child at this point until it is killed; pause returns after a handled signal,
      // hence the loop.
      for (;;) pause();
    };
    platform::PostCall(watch);
    return Uninstall(script) == Result::Ok;
  });
  ASSERT_TRUE(removal.AwaitReady());
  removal.Kill();

  // Run by the parent process, which knows of the earlier attempt only through what lies on disk.
  EXPECT_EQ(Uninstall(script), Result::Ok);
  EXPECT_THAT(NamesIn("dest"), ElementsAre("edited"));
  EXPECT_EQ(home.Read("dest/edited"), "mine");
  EXPECT_EQ(DateOf("dest/edited"), DateOf("disk/in") + 1);
}

TEST_F(UninstallTest, TheNextRunZeroesWhatAStoppedRemovalLeftAsADraft) {
  constexpr std::size_t kSize = 5000;
  home.Write("disk/in", std::string(kSize, 'x'));
  const std::string script = "COPY file in 0 1";
  // Stopped once the file had left its name, before any zeros; or, on media whose renames cannot
  // refuse to replace, while the file had both names.
  for (const bool keepsItsName : {false, true}) {
    // Each round removes the file, so the next has to install it again.
    ASSERT_EQ(Install(script), Result::Ok);
    const std::string file = home.Path("dest/file");
    // The name that a removal gives the file before zeroing it; the number is the file's own
    // inode, which both link and rename preserve.
    const std::string draft = home.Path("dest/.file.vtd-draft-" + InodeOf(file));
    // rename leaves the draft name only, and link leaves both names on one inode. Either way one
    // run has to clear everything.
    ASSERT_EQ((keepsItsName ? link : rename)(file.c_str(), draft.c_str()), 0);
    std::optional<platform::File> stillOpen = platform::File::OpenForReading(draft);

    EXPECT_EQ(Uninstall(script), Result::Ok);
    EXPECT_THAT(NamesIn("dest"), ElementsAre()) << keepsItsName;
    std::string remains(kSize, '?');
    EXPECT_EQ(stillOpen ? stillOpen->Read(remains) : 0, kSize);
    // Read through the handle opened before the run: the contents must be overwritten, and not
    // merely unlinked.
    EXPECT_EQ(std::ranges::count(remains, '\0'), kSize) << keepsItsName;
  }
}

TEST_F(UninstallTest, KeepsASkipNewFileWithoutItsSource) {
  // As when the second disk is not in the drive: nothing tells whether the user changed them.
  home.Write("dest/gone.dtd", "mine");
  // Its source is absent just the same, but without SKIPNEW there is no date to compare and the
  // file goes.
  home.Write("dest/plain.dtd", "copied");
  EXPECT_EQ(Uninstall("COPY gone.dtd gone.dtd 0 1 SKIPNEW\nCOPY plain.dtd gone.dtd 0 1"),
            Result::Ok);
  EXPECT_THAT(NamesIn("dest"), ElementsAre("gone.dtd"));
  EXPECT_EQ(home.Read("dest/gone.dtd"), "mine");
}

TEST_F(UninstallTest, ShowsFilesThenDirectoriesLastFirstOnOneBar) {
  std::vector<std::pair<std::string, int>> shown;
  // Posts itself again after each look and stops once the page has closed. It is a std::function
  // so that it can name itself.
  const std::function<void()> watch = [&] {
    const platform::DialogDriver page(driver.FindDialog(Removing));
    if (!page.IsOpen()) return;
    const std::pair now(page.Text(kDestinationFile),
                        platform::GetOuterRect(page.Control(kBar)).Width());
    // Keeps changes only, since the watch looks far more often than the page moves on.
    if (shown.empty() || shown.back() != now) shown.push_back(now);
    platform::PostCall(watch);
  };
  platform::PostCall(watch);
  Uninstall(R"(COPY first in 0 1
               APPEND log in 0 50
               MAKEDIR folder 0 2
               DISK 2
               COPY second in 0 1
               SECT other
               COPY disabled in 0 50)");
  driver.Settle();
  // Shares of 1, 1 and 2 make a total of 4: a quarter of 338 is 84.5, shown as 85, then come 169
  // and 338. The appended file and the section that is not installed add nothing, or their 50s
  // would dwarf the rest. None of the files exists, and yet each one takes its turn.
  EXPECT_THAT(shown,
              ElementsAre(Pair("", 0), Pair(home.Path("dest/second"), 85),
                          Pair(home.Path("dest/first"), 169), Pair(home.Path("dest/folder"), 338)));
}

TEST_F(UninstallTest, HarmsNothingBehindALinkOrOutside) {
  home.Write("private/file", "mine");
  home.Write("private/other", "mine");
  home.Write("private/.draft-999999999", "mine");
  ASSERT_EQ(symlink("../private", "dest/folder"), 0);
  ASSERT_EQ(symlink("../private/other", "dest/soft"), 0);
  // Zeroing through this name would wipe private/file as well, since both share one inode.
  ASSERT_EQ(link("private/file", "dest/hard"), 0);

  // The links soft and hard are removed as names only. The entry for folder names a link and not a
  // real directory, so it stays, and nothing reached through it or by an outside path may change.
  Uninstall(R"(MAKEDIR folder 0 0
               COPY soft in 0 0
               COPY hard in 0 0
               COPY folder\other in 0 0
               COPY ..\private\other in 0 0
               COPY never-installed in 0 0
               COPY )" +
            Backslashed(home.Path("private/other")) + " in 0 0\nCOPY $;" +
            Backslashed(home.Path("private/other")) + " in 0 0");

  EXPECT_THAT(NamesIn("dest"), ElementsAre("folder"));
  EXPECT_EQ(home.Read("private/file"), "mine");
  EXPECT_EQ(home.Read("private/other"), "mine");
  EXPECT_EQ(home.Read("private/.draft-999999999"), "mine");
}

}  // namespace
}  // namespace vtdsetup
