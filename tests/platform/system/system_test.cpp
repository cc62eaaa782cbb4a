/*
 * Checks the platform's file, folder, drive, profile and time format functions against real files
 * in a temporary home, to which the relative names in the tests refer. SystemTest gives a test
 * that home; DraftTest runs its tests for two kinds of media, and ProfileTest starts from a
 * profile with format lists that a write must not lose. Steps that limit the process, refuse it
 * new files or might block run in a ChildProcess, whose result Finish hands to the parent, which
 * then looks at what is on disk. Leftovers are found by comparing sorted listings from NamesIn, so
 * a single stray name shows.
 */
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>

#include <gmock/gmock.h>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/open_file.h"
#include "platform/system/profile.h"
#include "platform/system/time_formats.h"
#include "support/model/child_process.h"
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
  // The length is given because the bytes hold a NUL: without the 4 the string would end after
  // "a", and the copy would not be tested for NUL, CR and LF.
  const std::string bytes("a\0\r\n", 4);
  home.Write("source", bytes);
  home.MakeReadOnly("source");
  EXPECT_FALSE(CanReadAndWrite("source"));
  EXPECT_TRUE(CopyFile("source", "copy"));
  EXPECT_EQ(ReadFile("copy"), bytes);
  // The copy of a read-only file must itself be writable, so the mode is not copied along with the
  // bytes.
  EXPECT_TRUE(CanReadAndWrite("copy"));
  // Removed so that "copy" can show further down that a failed copy leaves no target behind.
  EXPECT_TRUE(RemoveFile("copy"));

  EXPECT_EQ(ReadFile(home.Write("empty")), "");
  // A folder cannot be read and gives nullopt, while an empty file gives an empty string; callers
  // can tell the two apart.
  EXPECT_EQ(ReadFile(home.Path()), std::nullopt);
  EXPECT_FALSE(CopyFile("missing", "copy"));
  EXPECT_FALSE(PathExists("copy"));
  EXPECT_FALSE(WriteFile("missing/file", "text"));
  EXPECT_FALSE(MakeFolder("source"));
}

TEST_F(SystemTest, ANewFileTakesNoNameThatIsTaken) {
  home.Write("mine", "mine");
  // The link's target does not exist. Creating through the link would make "victim", so its
  // absence afterwards shows that the link was not followed.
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

// Links that lead nowhere among them.
std::vector<std::string> NamesIn(std::string_view folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  // The iterator's order is unspecified, while set_difference needs sorted input and the tests
  // compare whole lists.
  std::ranges::sort(names);
  return names;
}

std::string InodeOf(const std::string& path) {
  struct stat status {};
  // lstat takes the number of a link itself; stat would follow it and fail on a link that leads
  // nowhere.
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return std::to_string(status.st_ino);
}

// Gives the file a name that ends in its own inode number.
std::string NumberedByItself(const std::string& path, const std::string& start) {
  // Renaming within a folder keeps the inode, so the number read before the rename is still right
  // after it. A symbolic link is renamed itself, not its target.
  std::string numbered = std::string(FolderPart(path)) + start + InodeOf(path);
  EXPECT_EQ(rename(path.c_str(), numbered.c_str()), 0);
  return numbered;
}

// The name that came into the folder while `make` ran.
std::string NameMadeBy(const std::string& folder, const std::function<void()>& make) {
  const std::vector<std::string> before = NamesIn(folder);
  make();
  std::vector<std::string> made;
  // Both listings are sorted, as set_difference requires. Names that went away during `make` are
  // not noticed; anything but exactly one new name fails the test, and with none the result is
  // empty.
  std::ranges::set_difference(NamesIn(folder), before, std::back_inserter(made));
  EXPECT_EQ(made.size(), 1u);
  return made.empty() ? "" : folder + "/" + made.front();
}

class DraftTest : public SystemTest,
                  public testing::WithParamInterface<varnolt::DraftWriter::Media> {};

TEST_P(DraftTest, TakesBackOnlyTheDraftsOfWritersThatAreGone) {
  const std::string folder = home.MakeFolder("folder");
  const std::string file = folder + "/file";
  // Too long to be the start of a draft's name whole, with a character where it must be cut.
  const std::string longName =
      folder + "/" + std::string(222, 'a') + "\u00e9" + std::string(26, 'b');
  // Lives until the end of the test, so its writer is still there when RemoveAbandoned runs and
  // its draft must stay.
  std::optional<varnolt::DraftWriter> running;
  const std::string runningDraft = NameMadeBy(folder, [&] { running.emplace(file, GetParam()); });
  const std::string killedDraft =
      NameMadeBy(folder, [&] { varnolt::DraftWriter(file, GetParam()).Kill(); });
  const std::string longDraft =
      NameMadeBy(folder, [&] { varnolt::DraftWriter(longName, GetParam()).Kill(); });
  // A draft of another file, whose writer is gone too. RemoveAbandoned is not asked about "other",
  // so this one must stay.
  const std::string otherDraft =
      NameMadeBy(folder, [&] { varnolt::DraftWriter(folder + "/other", GetParam()).Kill(); });
  const std::string startedDraft = NameMadeBy(folder, [&] { varnolt::LeaveStartedDraft(file); });
  const std::string oldMediaDraft =
      NameMadeBy(folder, [&] { varnolt::LeaveDraftOnOldMedia(file); });
  // The long name has 222 + 2 + 26 = 250 bytes, as the accented letter takes two in UTF-8. The
  // draft keeps the 222 letters and drops that letter whole instead of splitting it. With the dot
  // and the 11 bytes of ".vtd-draft-" that makes 234, which leaves 21 of the usual 255 for the
  // inode number.
  EXPECT_EQ(NamePart(longDraft), "." + std::string(222, 'a') + ".vtd-draft-" + InodeOf(longDraft));

  // The user's own, named as drafts of the file are or were: the old way, with a number that is not
  // its own, and with its own number but read-only, with a second name, as a link, or padded.
  home.Write("folder/.draft-123", "mine");
  home.MakeReadOnly(home.Write("folder/.draft-5-6", "mine"));
  home.Write("folder/.file.vtd-draft-1", "mine");
  home.MakeReadOnly(NumberedByItself(home.Write("folder/read-only", "mine"), ".file.vtd-draft-"));
  const std::string linked = home.Write("folder/linked", "mine");
  // A hard link shares the inode, so the number in the name is right, and the second name is what
  // sets this file apart from a draft.
  ASSERT_EQ(link(linked.c_str(), (folder + "/.file.vtd-draft-" + InodeOf(linked)).c_str()), 0);
  ASSERT_EQ(symlink(killedDraft.c_str(), home.Path("folder/link").c_str()), 0);
  // The name carries the link's own inode, which InodeOf can give because it does not follow
  // links.
  NumberedByItself(home.Path("folder/link"), ".file.vtd-draft-");
  // The extra 0 leaves the value of the number unchanged, so comparing values instead of digits
  // would take the user's file for a draft.
  NumberedByItself(home.Write("folder/padded", "mine"), ".file.vtd-draft-0");
  // And as drafts are while they have only the name they start with, but not empty, read-only, or
  // with no count.
  home.Write("folder/.file.vtd-draft-new-1-1", "mine");
  home.MakeReadOnly(home.Write("folder/.file.vtd-draft-new-2-2", ""));
  home.Write("folder/.file.vtd-draft-new-3", "");
  // Taken after the drafts and the user's files are in place, so whatever is missing later was
  // removed by the calls below.
  const std::vector<std::string> before = NamesIn(folder);

  PendingFile::RemoveAbandoned(file);
  PendingFile::RemoveAbandoned(longName);
  // A file that does not exist and has no drafts: the call must find nothing to remove.
  PendingFile::RemoveAbandoned(folder + "/missing");

  // Erasing keeps the order, so the list can be compared with a sorted listing. Four drafts go:
  // the killed, the long, the started and the old media one. The running writer's, the other
  // file's and the user's own stay.
  std::vector<std::string> expected = before;
  std::erase(expected, NamePart(killedDraft));
  std::erase(expected, NamePart(longDraft));
  std::erase(expected, NamePart(startedDraft));
  std::erase(expected, NamePart(oldMediaDraft));
  EXPECT_EQ(NamesIn(folder), expected);
}

// The write happens in a child, so what RefuseUnnamedFiles does there does not carry over to the
// run for the other media. If the refusal cannot be set up, the child reports failure instead of
// passing by the ordinary way.
TEST_P(DraftTest, ADraftTakesTheFilesPlaceAndLeavesNothingBeside) {
  const std::string file = home.Write("folder/file", "old");
  varnolt::ChildProcess writer([&](const std::function<void()>&) {
    if (GetParam() == varnolt::DraftWriter::Media::WithoutUnnamedFiles &&
        !varnolt::RefuseUnnamedFiles()) {
      return false;
    }
    std::optional<PendingFile> pending = PendingFile::Replacing(file);
    // Commit comes last and is reached only if the whole text was written; until then the old file
    // keeps its name.
    return pending && pending->Write("new") && pending->Commit({.readOnly = true});
  });
  EXPECT_TRUE(writer.Finish());
  EXPECT_EQ(home.Read(file), "new");
  EXPECT_TRUE(IsReadOnly(file));
  EXPECT_THAT(NamesIn(home.Path("folder")), ElementsAre("file"));
}

INSTANTIATE_TEST_SUITE_P(Media, DraftTest,
                         testing::Values(varnolt::DraftWriter::Media::Ordinary,
                                         varnolt::DraftWriter::Media::WithoutUnnamedFiles));

// Case is ignored, "*.*" also matches a name without a dot, and "*." matches just names without
// one: "README" passes, "a.b" does not. Brackets stand for themselves, unlike in the shell, so
// "a[1].*" matches "a[1].x" but not "a1.x".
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
  // A relative value is passed over, and the folder falls back to .config in the home.
  home.SetVariable("XDG_CONFIG_HOME", "relative");
  EXPECT_EQ(SystemFolder(), home.Path(".config/varnolt"));
}

TEST(FoldersTest, FindsTheRunningProgram) {
  // Depends on the name of the test executable: renaming it to something else than platform_tests
  // breaks this check.
  EXPECT_TRUE(PathExists(JoinPath(ProgramFolder(), "platform_tests")));
}

TEST_F(SystemTest, ListsHomeRootAndMediaAsDrives) {
  const auto drives = Drives();
  ASSERT_GE(drives.size(), 2U);
  EXPECT_EQ(drives[0].root, home.Path());
  // A relative path belongs to the home drive, which comes first in the list.
  EXPECT_EQ(DriveOf("docs/memo.dtd", drives), 0U);
  // This path begins with the same characters as the home but lies beside it. Comparing bare
  // prefixes would give drive 0; it must get the same drive as the home's parent.
  EXPECT_EQ(DriveOf(home.Path() + "-not", drives), DriveOf(home.Path(".."), drives));
  EXPECT_EQ(CurrentFolderOfDrive(drives[1]), "/");

  // The mount table writes a blank as \040, which must be decoded in both path and name.
  // /mediation merely begins like /media and is left out, while the nfs4 mount counts wherever it
  // lies and is named after its source.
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
  // Names match whatever their case and the blanks around them. The Size before the first section
  // and the one behind the semicolon do not count, and "12pt" gives its leading number, 12.
  EXPECT_EQ(ReadProfileInt(file, "ONE", "Size"), 12);
  // The quotes go but the blanks inside them stay, and the value runs on past the second equals
  // sign.
  EXPECT_EQ(ReadProfileString(file, "One", "Name"), " a=b ");
  EXPECT_EQ(ReadProfileString(file, "One", "Other"), std::nullopt);
  // A key that is there but holds no number reads as 0.
  EXPECT_EQ(ReadProfileInt(file, "Two", "Other"), 0);
  EXPECT_EQ(ReadProfileString("missing.ini", "One", "Name"), std::nullopt);
}

TEST_F(SystemTest, WritesProfilesWithoutDisturbingThem) {
  const auto file = home.Write("a.ini", "; mine\n[One]\nA=1\n\n[Two]\nA=2");
  // Finds [Two] in spite of the case and leaves the heading as the user wrote it.
  EXPECT_TRUE(WriteProfileString(file, "two", "A", "3"));
  // The trailing blank would be lost when read back, so the value is written in quotes. The new
  // line goes right after A=1, before the blank line that parts the sections.
  EXPECT_TRUE(WriteProfileString(file, "One", "B", "ends in a blank "));
  EXPECT_TRUE(WriteProfileString(file, "Three", "C", ""));
  // A line break in a value would let it start a section of its own, so the write is refused and
  // nothing changes.
  EXPECT_FALSE(WriteProfileString(file, "One", "A", "x\n[Forged]"));
  home.MakeReadOnly(file);
  EXPECT_FALSE(WriteProfileString(file, "One", "A", "4"));
  EXPECT_EQ(home.Read(file),
            "; mine\n[One]\nA=1\nB=\"ends in a blank \"\n\n[Two]\nA=3\n\n[Three]\nC=\n");
}

bool MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Equal size is refused too, since the path needs one more byte for its closing NUL. The copy
  // adds none: it comes from the zeroed address.
  if (path.size() >= sizeof address.sun_path) return false;
  path.copy(address.sun_path, path.size());
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  // Binding creates the socket's name in the folder, and the name stays after the close.
  const bool made =
      bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(listener);
  return made;
}

// A pipe would wait for a writer, and a device such as /dev/zero would never end.
TEST_F(SystemTest, ASettingsFileThatIsNoFileReadsAsAbsent) {
  ASSERT_TRUE(MakeFolder(SystemFolder()));
  const std::string winIni = JoinPath(SystemFolder(), "WIN.INI");
  // Read before anything bears the name WIN.INI, as the measure for what each of the kinds below
  // must give.
  const TimeFormats withoutTheFile = ReadTimeFormats();
  const std::vector<std::pair<std::string_view, std::function<bool()>>> nonFiles = {
      {"a named pipe", [&] { return mkfifo(winIni.c_str(), S_IRUSR | S_IWUSR) == 0; }},
      {"a device", [&] { return symlink("/dev/zero", winIni.c_str()) == 0; }},
      {"a socket", [&] { return MakeSocket(winIni); }},
      {"a folder", [&] { return MakeFolder(winIni); }},
  };
  for (const auto& [kind, make] : nonFiles) {
    ASSERT_TRUE(make()) << kind;
    // lstat, so that for the device the link itself is compared and not /dev/zero behind it.
    struct stat before {};
    lstat(winIni.c_str(), &before);
    // The reading is done in a child because it could block for ever. It calls ready only after
    // both reads and the write have returned, so AwaitReady fails if one of them hangs.
    varnolt::ChildProcess reader([&](const std::function<void()>& ready) {
      const bool absent = ReadTimeFormats() == withoutTheFile &&
                          !ReadProfileString(winIni, "Intl", "iTime") &&
                          !WriteProfileString(winIni, "Intl", "iTime", "1");
      ready();
      return absent;
    });
    ASSERT_TRUE(reader.AwaitReady()) << kind << " held the reader up";
    EXPECT_TRUE(reader.Finish()) << kind;
    struct stat after {};
    lstat(winIni.c_str(), &after);
    // The same inode shows that the refused write did not put a regular file in the place of the
    // thing.
    EXPECT_EQ(after.st_ino, before.st_ino) << kind;
    // Frees the name for the next kind, which could not be made otherwise. For the link, this
    // removes the link and not the device.
    std::filesystem::remove(winIni);
  }
}

// What the user keeps in the profile by hand, and the program never writes.
constexpr std::string_view kFormatLists =
    "[Import]\nImpform0=SGML,sgm,*.sgm,1\nImpform1=Text,txt,*.txt,0\n"
    "[Export]\nExpform0=SGML,sgm,*.sgm,1\n";

class ProfileTest : public SystemTest {
 protected:
  // Asks for the last line of [Import] and the line of [Export], so a profile cut short or emptied
  // is noticed. It looks for the keys and does not compare their values.
  bool HoldsTheFormatLists() const {
    return ReadProfileString(profile, "Import", "Impform1") &&
           ReadProfileString(profile, "Export", "Expform0");
  }
  bool WriteTreeSpacing(std::string_view value) const {
    return WriteProfileString(profile, "InitValues", "TreeSpacing", value);
  }

  // The home belongs to the base class and is therefore ready when this initializer writes the
  // file, anew for each test.
  const std::string profile = home.Write("settings/VARNOLT.INI", kFormatLists);
};

TEST_F(ProfileTest, AWriteThatFailsLeavesTheFileAsItWas) {
  varnolt::ChildProcess writer([&](const std::function<void()>&) {
    // As on a full disk: writes beyond the limit come up short.
    std::signal(SIGXFSZ, SIG_IGN);
    // Less than the profile already holds: 20 bytes reach just to "Impform0=SG". With the signal
    // ignored, the write fails instead of killing the child, and the limit does not touch the
    // parent.
    constexpr rlim_t kRoom = 20;
    const rlimit limit{.rlim_cur = kRoom, .rlim_max = RLIM_INFINITY};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0 && !WriteTreeSpacing("1,2,3,4");
  });
  EXPECT_TRUE(writer.Finish());
  EXPECT_EQ(home.Read(profile), kFormatLists);
  // The draft of the failed write must be gone as well.
  EXPECT_THAT(NamesIn(home.Path("settings")), ElementsAre("VARNOLT.INI"));
}

TEST_F(ProfileTest, InAFolderThatTakesNoNewFileTheFileIsWrittenWhereItIs) {
  // With new files refused, the profile has to be written in place. The child reports true only if
  // the refusal, the limit and the write all succeed; the later call without a limit shows that a
  // false came from the lack of room and not from the refusal.
  const auto writeWithRoomFor = [&](rlim_t room) {
    varnolt::ChildProcess writer([&](const std::function<void()>&) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{.rlim_cur = room, .rlim_max = RLIM_INFINITY};
      return varnolt::RefuseNewFiles() && setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
             WriteProfileString(profile, "Import", "Directory", "/home/ann/sgml");
    });
    return writer.Finish();
  };
  // Room for the new line, but not for the lines that it moves.
  EXPECT_FALSE(writeWithRoomFor(kFormatLists.find("[Export]") + std::size("Directory")));
  // [Export] starts at byte 61, and std::size gives 10 for "Directory", as it counts the closing
  // NUL, so the limit was 71. The 25 bytes of the new line bring the profile from 96 to 121, so
  // the write stops on the way, and the old text must be back afterwards.
  EXPECT_EQ(home.Read(profile), kFormatLists);
  EXPECT_TRUE(writeWithRoomFor(RLIM_INFINITY));
  EXPECT_EQ(ReadProfileString(profile, "Import", "Directory"), "/home/ann/sgml");
  EXPECT_TRUE(HoldsTheFormatLists());
  EXPECT_THAT(NamesIn(home.Path("settings")), ElementsAre("VARNOLT.INI"));
}

TEST_F(ProfileTest, TwoProgramsWritingAtOnceKeepTheFormatLists) {
  const auto writeOften = [&](std::string value) {
    // The value is captured by copy, since the returned function outlives the parameter of
    // writeOften.
    return [this, value](const std::function<void()>&) {
      constexpr int kWrites = 300;
      for (int i = 0; i < kWrites; ++i) {
        if (!WriteTreeSpacing(value)) return false;
      }
      return true;
    };
  };
  varnolt::ChildProcess first(writeOften("1,1,1,1"));
  varnolt::ChildProcess second(writeOften("2,2,2,2"));
  // Counts the reads in which a list was gone while the two children write. The parent thus acts
  // as a third program that could catch the profile half written.
  int readsWithoutThem = 0;
  while (!first.HasEnded() || !second.HasEnded()) readsWithoutThem += !HoldsTheFormatLists();
  EXPECT_TRUE(first.Finish());
  EXPECT_TRUE(second.Finish());
  EXPECT_EQ(readsWithoutThem, 0);
  EXPECT_TRUE(HoldsTheFormatLists());
  EXPECT_THAT(NamesIn(home.Path("settings")), ElementsAre("VARNOLT.INI"));
}

TEST_F(ProfileTest, AWriteTakesBackOnlyWhatAKilledWriteLeft) {
  varnolt::DraftWriter(profile).Kill();
  // The profile and the one draft that the killed writer left; without the draft, the rest of the
  // test would prove nothing.
  ASSERT_EQ(NamesIn(home.Path("settings")).size(), 2u);
  home.Write("settings/.draft-123", "mine");
  home.Write("settings/.VARNOLT.INI.vtd-draft-1", "mine");
  EXPECT_TRUE(WriteTreeSpacing("1,2,3,4"));
  // Sorted by bytes, so the capital V comes before the small d, and both names with a dot before
  // the profile. The number 1 is not that file's inode, so it counts as the user's.
  EXPECT_THAT(NamesIn(home.Path("settings")),
              ElementsAre(".VARNOLT.INI.vtd-draft-1", ".draft-123", "VARNOLT.INI"));
  EXPECT_EQ(ReadProfileString(profile, "InitValues", "TreeSpacing"), "1,2,3,4");
}

TEST_F(ProfileTest, AWriteKeepsTheFilesModeOwnerAndLink) {
  // Kept among the user's other settings, and looking like a script at first sight.
  const std::string kept = home.Write("dotfiles/varnolt.ini", "#!\n" + std::string(kFormatLists));
  // The superuser can keep it as another user's, which only its group writes.
  const bool superuser = geteuid() == 0;
  const uid_t owner = superuser ? 12345 : geteuid();
  // For the superuser the owner may only read and the group may write, so a look at the owner's
  // write bit alone would wrongly take the file for read-only.
  const mode_t mode = superuser ? S_IRUSR | S_IRGRP | S_IWGRP : S_IRUSR | S_IWUSR | S_IRGRP;
  ASSERT_EQ(chown(kept.c_str(), owner, getegid()), 0);
  ASSERT_EQ(chmod(kept.c_str(), mode), 0);
  ASSERT_EQ(unlink(profile.c_str()), 0);
  // The target is relative to the folder that holds the link, "settings", not to the current
  // folder.
  ASSERT_EQ(symlink("../dotfiles/varnolt.ini", profile.c_str()), 0);

  EXPECT_TRUE(WriteTreeSpacing("1,2,3,4"));

  // Renaming a draft onto the link's name would have put a plain file in its place and left the
  // kept file unchanged.
  EXPECT_TRUE(IsLink(profile));
  EXPECT_EQ(ReadProfileString(kept, "InitValues", "TreeSpacing"), "1,2,3,4");
  EXPECT_TRUE(HoldsTheFormatLists());
  struct stat status {};
  ASSERT_EQ(stat(kept.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, owner);
  // The mask strips the bits for the file type, which chmod was not given.
  EXPECT_EQ(status.st_mode & ALLPERMS, mode);
  EXPECT_THAT(NamesIn(home.Path("dotfiles")), ElementsAre("varnolt.ini"));
}

TEST_F(SystemTest, TakesMissingTimeFormatsFromTheLocale) {
  EXPECT_EQ(ReadTimeFormats(), (TimeFormats{"MM/dd/yy", true, true, ":", "AM", "PM"}));
  home.SetTimeFormats("iTime=0\nsTime=.\ns1159=");
  home.SetVariable("LC_ALL", "no_SUCH.locale");
  // The empty s1159 counts as set and stays empty, while the missing s2359 is filled in. The
  // unknown locale still gives the month first, as above.
  EXPECT_EQ(ReadTimeFormats(), (TimeFormats{"MM/dd/yy", false, true, ".", "", "PM"}));

  EXPECT_EQ(TimeFormatsFromPatterns("%m/%d/%Y", "%r"), (TimeFormats{"MM/dd/yyyy", false, true}));
  // The dash drops the leading zero, giving d and M, and %k means 24 hours without one. The
  // separator is taken from between the hour and the minute.
  EXPECT_EQ(TimeFormatsFromPatterns("%-d.%-m.%Y", "%k.%M.%S"),
            (TimeFormats{"d.M.yyyy", true, false, "."}));
  // Just the date is named here, so the time fields must have the defaults of TimeFormats,
  // although the pattern has an hour in it.
  EXPECT_EQ(TimeFormatsFromPatterns("%F", "%p %-I:%M"), (TimeFormats{"yyyy-MM-dd"}));
}

}  // namespace
}  // namespace platform
