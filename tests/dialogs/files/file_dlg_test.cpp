/*
 * Runs the open, save, import and export dialogs on a small folder tree and checks where they
 * lead. A dialog starts from the path it is given, or from the remembered folder if that path is
 * empty, and writes its choice back to the path on OK. What is typed can be a folder, a pattern or
 * a name, and the first two keep the dialog open. Settings come from a profile that has to be
 * written before the dialog opens.
 */
#include "dialogs/files/export_dlg.h"
#include "dialogs/files/import_dlg.h"
#include "dialogs/files/open_file_dlg.h"
#include "model/foundation/date_time.h"
#include "model/foundation/format.h"
#include "support/app/app_test.h"
#include "support/app/dialog_check.h"

namespace varnolt {
namespace {

using namespace file_item;
using namespace transfer_item;
using Script = platform::Driver::DialogScript;
using testing::ElementsAre;
using testing::IsEmpty;

// Enter acts like OK: a pattern filters the list, a folder is entered, and a name is accepted or
// refused, so the dialog may still be open afterwards.
void Enter(const DialogDriver& dialog, std::string_view name) {
  dialog.SetText(kName, name);
  dialog.Press(platform::Key::Enter);
}

class FileDlgTest : public AppTest {
 protected:
  FileDlgTest() {
    // The mixed case shows the sort order, README has no extension, and .hidden must not be
    // listed. The five bytes written to each turn up again as the size in the info note.
    for (const char* name : {"Memo.DTD", "chars.ent", "README", ".hidden", "Work/letter.dtd"}) {
      home.Write(name, "12345");
    }
    home.MakeFolder("archive");
    home.MakeFolder("Work/Old");
  }

  void WriteProfile(std::string_view text) const { home.Write(LocateIniFile(), text); }

  EndCode Choose(FileNeed need, Script script) {
    driver.OnDialog(std::move(script));
    return RunDialog<OpenFileDlg>(path, need == FileNeed::New ? "Save File" : "Open File", need);
  }

  // Has to be called before the step that brings up the note, since it only registers the answer.
  void ExpectNote(std::string text, int answer = kOkButton) {
    driver.OnDialog([text = std::move(text), answer](DialogDriver& note) {
      EXPECT_EQ(note.Message(), text);
      note.Click(answer);
    });
  }

  int HelpContext(const DialogDriver& dialog) {
    driver.AnswerDialog();  // the note that there is no help file
    dialog.Click(kHelpButton);
    // Fails by exception if the click made no help request.
    return driver.TakeHelpRequests().at(0).context;
  }

  const std::string here = home.Path() + "/";
  String path;
};

TEST_F(FileDlgTest, WalksFoldersWithTheMouseAndRemembersTheLastOne) {
  Choose(FileNeed::Existing, [&](DialogDriver& dialog) {
    EXPECT_TRUE(IsWellMade(dialog));
    EXPECT_EQ(HelpContext(dialog), 1042);
    EXPECT_EQ(dialog.Text(kDirectoryLine), here);
    EXPECT_THAT(dialog.Rows(kDirectories), ElementsAre("..", "archive", "Work"));
    EXPECT_THAT(dialog.Rows(kFiles), ElementsAre("chars.ent", "Memo.DTD", "README"));

    dialog.ClickRow(kDrives, "File System");
    EXPECT_EQ(dialog.Text(kDirectoryLine), "/");
    EXPECT_THAT(dialog.Rows(kDirectories), testing::Not(testing::Contains("..")));
    dialog.ClickRow(kDrives, "Home");

    // A single click only selects the folder, so the directory line stays; OK or a double click
    // enters it.
    dialog.ClickRow(kDirectories, "Work");
    EXPECT_EQ(dialog.Text(kDirectoryLine), here);
    dialog.Ok();
    dialog.DoubleClickRow(kDirectories, "Old");
    EXPECT_EQ(dialog.Text(kDirectoryLine), here + "Work/Old/");
    dialog.DoubleClickRow(kDirectories, "..");
    dialog.DoubleClickRow(kFiles, "letter.dtd");
  });
  EXPECT_EQ(path, here + "Work/letter.dtd");
  EXPECT_EQ(ReadIniString("InitValues", "Directory", LocateIniFile()), here + "Work/");

  // With a path left in place its own folder would be the start, and the remembered one would go
  // untested.
  path.Clear();
  Choose(FileNeed::Existing, [&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kDirectoryLine), here + "Work/");
    dialog.Cancel();
  });
}

TEST_F(FileDlgTest, TypedFoldersAndPatternsKeepItOpenAndCancelKeepsThePath) {
  // The steps build on one another, each starting in the folder where the one before ended.
  // Entering a folder or an empty name resets the pattern to *.*. A missing file leaves folder and
  // list alone but keeps its name in the field, and a missing folder is dropped from the name:
  // nowhere/letter.dtd leaves letter.dtd.
  const struct {
    std::string typed, directory, name;
    std::vector<std::string> files;
  } steps[] = {
      {"*.dtd;*.ent", here, "*.dtd;*.ent", {"chars.ent", "Memo.DTD"}},
      {"Work", here + "Work/", "*.*", {"letter.dtd"}},
      {"missing.dtd", here + "Work/", "missing.dtd", {"letter.dtd"}},
      {"nowhere/letter.dtd", here + "Work/", "letter.dtd", {"letter.dtd"}},
      {"../archive/", here + "archive/", "*.*", {}},
      {"..", here, "*.*", {"chars.ent", "Memo.DTD", "README"}},
      {here + "Work/l*", here + "Work/", "l*", {"letter.dtd"}},
      {"", here + "Work/", "*.*", {"letter.dtd"}},
  };
  path = here + "start.dtd";
  const EndCode code = Choose(FileNeed::Existing, [&](DialogDriver& dialog) {
    for (const auto& step : steps) {
      SCOPED_TRACE(step.typed);
      Enter(dialog, step.typed);
      EXPECT_EQ(dialog.Text(kDirectoryLine), step.directory);
      // The whole name is selected after a step, ready to be replaced by the next typing.
      EXPECT_EQ(dialog.SelectedText(kName), step.name);
      EXPECT_EQ(dialog.Rows(kFiles), step.files);
    }
    Enter(dialog, "/");
    EXPECT_EQ(dialog.Rows(kDrives).at(dialog.SelectedRow(kDrives)), "File System");
    dialog.Cancel();
  });
  EXPECT_EQ(code, EndCode::Cancel);
  EXPECT_EQ(path, here + "start.dtd");
  // Cancel does not remember the folder, however far the steps went.
  EXPECT_EQ(ReadIniString("InitValues", "Directory", LocateIniFile()), "");
}

TEST_F(FileDlgTest, AsksBeforeReplacingAFile) {
  WriteProfile("[InitValues]\nFileExtension=*.dtd;*.ent\n");
  Choose(FileNeed::New, [&](DialogDriver& dialog) {
    EXPECT_EQ(HelpContext(dialog), 1009);
    EXPECT_THAT(dialog.Rows(kFilters), ElementsAre("*.*", "*.dtd;*.ent"));
    Enter(dialog, "nowhere/chars.ent");  // refused without a question
    ExpectNote("OK to replace file letter.dtd", kCancelButton);
    // A name without extension gets the first one of the filter, so this asks about letter.dtd.
    // Refusing the replacement leaves the dialog open in Work, which is why the plain name is
    // enough the second time.
    Enter(dialog, "Work/letter");
    EXPECT_EQ(dialog.Text(kName), "*.dtd;*.ent");
    ExpectNote("OK to replace file letter.dtd");
    Enter(dialog, "letter");
  });
  EXPECT_EQ(path, here + "Work/letter.dtd");
}

// Unlike a pattern, a new name survives the change of folder. The filter *.* adds no extension to
// it.
TEST_F(FileDlgTest, ANewNameWaitsWhileAFolderIsEntered) {
  Choose(FileNeed::New, [](DialogDriver& dialog) {
    dialog.SetText(kName, "Übersicht");
    dialog.DoubleClickRow(kDirectories, "Work");
    dialog.Ok();
  });
  EXPECT_EQ(path, here + "Work/Übersicht");
}

TEST_F(FileDlgTest, ANameThatWasRefusedCanBePickedInAnotherFolder) {
  Choose(FileNeed::Existing, [](DialogDriver& dialog) {
    Enter(dialog, "letter.dtd");
    dialog.DoubleClickRow(kDirectories, "Work");
    dialog.DoubleClickRow(kFiles, "letter.dtd");
  });
  EXPECT_EQ(path, here + "Work/letter.dtd");
}

TEST_F(FileDlgTest, AListedNameIsTakenAsItStands) {
  WriteProfile("[InitValues]\nFileExtension=*.dtd\n");
  // The question mark would make this a pattern if it were typed, but a listed folder is entered
  // as it stands. It has 208 characters and the file name 251, and neither may be cut. The name
  // lacks the extension .dtd, so it appears only after the pattern * is entered.
  const std::string folder = "Why not?" + std::string(200, 'd');
  const std::string name = "A" + std::string(250, 'n');
  home.Write(folder + "/" + name);
  Choose(FileNeed::Existing, [&](DialogDriver& dialog) {
    dialog.DoubleClickRow(kDirectories, folder);
    EXPECT_THAT(dialog.Rows(kFiles), IsEmpty());
    Enter(dialog, "*");
    dialog.DoubleClickRow(kFiles, 0);
  });
  EXPECT_EQ(path, here + folder + "/" + name);
}

TEST_F(FileDlgTest, StartsInTheCurrentFolderInPlaceOfARemovableOrMissingOne) {
  const std::string stick = home.MakeFolder("stick");
  platform::SetMountedMedia({{{stick, "STICK", platform::DriveKind::Removable}}});
  // In both cases the folder of the path is given up but its file name stays in the field. The
  // removable drive can still be chosen by hand.
  for (const std::string& start : {stick + "/memo.dtd", here + "gone/memo.dtd"}) {
    path = start;
    driver.OnDialog([&](DialogDriver& dialog) {
      EXPECT_EQ(dialog.Text(kDirectoryLine), here);
      EXPECT_EQ(dialog.Text(kName), "memo.dtd");
      dialog.ClickRow(kDrives, "STICK");
      EXPECT_EQ(dialog.Text(kDirectoryLine), stick + "/");
      dialog.Cancel();
    });
    RunDialog<FileDlg>(FileDlgSetup{.templateId = DialogId::OpenFile, .need = FileNeed::New}, path);
  }
  // The list of media belongs to the platform layer and would otherwise outlast this test.
  platform::SetMountedMedia(std::nullopt);
}

TEST_F(FileDlgTest, InfoDescribesANameAndAppliesAPattern) {
  // Reads the time from the file itself, so the file or folder has to exist before this is called.
  const auto changed = [&](const char* name) {
    return FormatDateTime(platform::LocalTime(platform::GetFileInfo(here + name)->changed)).Str();
  };
  // The brackets must be taken as part of a name and not as a pattern.
  home.Write("a[1].dtd", "12345");
  Choose(FileNeed::Existing, [&](DialogDriver& dialog) {
    dialog.ClickRow(kFiles, "a[1].dtd");
    ExpectNote("File: " + here + "a[1].dtd      Last Changed: " + changed("a[1].dtd") +
               "      Size: 5");
    dialog.Click(kInfo);

    dialog.SetText(kName, "Work");
    ExpectNote("Directory " + here + "Work/      Last Changed: " + changed("Work"));
    dialog.Click(kInfo);

    // The percent sign must reach the note unchanged instead of being read as a format directive.
    dialog.SetText(kName, "100%s");
    ExpectNote(here + "100%s not found");
    dialog.Click(kInfo);

    // No note is registered, because Info applies a pattern to the list instead of describing it.
    dialog.SetText(kName, "*.ent");
    dialog.Click(kInfo);
    EXPECT_THAT(dialog.Rows(kFiles), ElementsAre("chars.ent"));
    dialog.Cancel();
  });
}

class TransferDlgTest : public FileDlgTest {
 protected:
  // The null pointer stands for the second option, which the dialog then hides.
  EndCode Import(Script script) {
    driver.OnDialog(std::move(script));
    return RunDialog<ImportDlg>(path, texts, &first, nullptr);
  }

  FormTexts texts;
  bool first = false;
  bool second = true;
};

TEST_F(TransferDlgTest, ImportHandsOverTheFileTheFormAndTheOption) {
  // A form line holds a title, its patterns and up to two texts to hand over. Number 2 is absent,
  // so reading stops there and the form with number 3 is not offered.
  WriteProfile(
      "[Import]\nImpform0=Entities,*.ent\nImpform1=All SGML,*.dtd;*.ent,sgml,-v\n"
      "Impform3=Past the gap,*.x\n");
  Import([&](DialogDriver& dialog) {
    EXPECT_TRUE(IsWellMade(dialog));
    EXPECT_EQ(HelpContext(dialog), 101);
    EXPECT_THAT(dialog.Rows(kForms), ElementsAre("Entities", "All SGML"));
    EXPECT_THAT(dialog.Rows(kFiles), ElementsAre("chars.ent"));
    EXPECT_FALSE(dialog.IsVisible(kImportSecondOption));
    dialog.ClickRow(kForms, "All SGML");
    EXPECT_THAT(dialog.Rows(kFiles), ElementsAre("chars.ent", "Memo.DTD"));
    dialog.Click(kImportFirstOption);
    Enter(dialog, "Work/letter");
  });
  EXPECT_EQ(path, here + "Work/letter.dtd");
  EXPECT_EQ(texts, (FormTexts{"sgml", "-v"}));
  EXPECT_TRUE(first);

  Import([&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Text(kDirectoryLine), here + "Work/");
    // The option is worked before Cancel, so the check of the flag below proves that only OK hands
    // it over.
    dialog.Click(kImportFirstOption);
    dialog.Cancel();
  });
  EXPECT_EQ(path, here + "Work/letter.dtd");
  EXPECT_TRUE(first);
}

// No profile is written, so there is no form to read a file with, and even a double click on a
// listed file leaves the dialog open.
TEST_F(TransferDlgTest, ImportWithoutFormsAcceptsNothing) {
  Import([](DialogDriver& dialog) {
    dialog.DoubleClickRow(kFiles, "chars.ent");
    EXPECT_TRUE(dialog.IsOpen());
    dialog.Cancel();
  });
  EXPECT_EQ(path, "");
}

TEST_F(TransferDlgTest, ExportOffersAnyNumberOfFormsAndFlipsItsOptions) {
  std::string profile = "[Export]\n";
  // The last line reads Expform24=Form 24,*.f24,24, so Memo becomes Memo.f24 and the second text
  // stays empty.
  for (int n = 0; n < 25; ++n) profile += Format("Expform%d=Form %d,*.f%d,%d\n", n, n, n, n).Str();
  WriteProfile(profile);
  driver.OnDialog([&](DialogDriver& dialog) {
    EXPECT_TRUE(IsWellMade(dialog));
    EXPECT_EQ(dialog.Title(), "Export");
    EXPECT_EQ(HelpContext(dialog), 102);
    dialog.ClickRow(kForms, "Form 24");
    dialog.Click(kExportFirstOption);
    dialog.Click(kExportSecondOption);
    // The dialog is still open here: export changes the flags at the click and does not wait for
    // OK.
    EXPECT_TRUE(first && dialog.IsChecked(kExportFirstOption));
    EXPECT_FALSE(second || dialog.IsChecked(kExportSecondOption));
    Enter(dialog, "archive/Memo");
  });
  EXPECT_EQ(RunDialog<ExportDlg>(path, texts, first, second), EndCode::Ok);
  EXPECT_EQ(path, here + "archive/Memo.f24");
  EXPECT_EQ(texts, (FormTexts{"24", ""}));
  EXPECT_EQ(ReadIniString("Export", "Directory", LocateIniFile()), here + "archive/");
}

}  // namespace
}  // namespace varnolt
