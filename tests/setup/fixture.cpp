/*
 * Plays the user for the setup tests and gives them a temporary home with a program folder, a
 * destination and the built-in variables. Expect hands the driver one handler for each page, in
 * the order in which the pages must come up, so it has to be called before the code that shows
 * them. Install and Uninstall write a script to the program folder, load it and run it on "dest".
 */
#include "setup/fixture.h"

#include <utime.h>

#include <cstdlib>
#include <random>

#include "platform/system/command_service.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "setup/base/variables.h"
#include "setup/engine/install_script.h"

namespace vtdsetup {
namespace {

InstallScript Loaded(const std::string& path) {
  InstallScript script;
  EXPECT_TRUE(script.Load(path));
  return script;
}

}  // namespace

SetupTest::SetupTest() {
  home.MakeFolder("dest");
  platform::SetProgramFolder(home.MakeFolder("disk"));
  // An empty list keeps the media of the machine out of the tests; the destructor undoes this, as
  // the setting outlives the fixture.
  platform::SetMountedMedia(std::vector<platform::Drive>());
  SetBuiltInVariables(variables);
}

SetupTest::~SetupTest() {
  platform::SetMountedMedia(std::nullopt);
  platform::SetCommandReceiver(nullptr);
}

void SetupTest::Expect(const std::vector<PageVisit>& visits) {
  for (const PageVisit& visit : visits) {
    // The visit is captured by copy, because the handler runs after the caller's list is gone.
    driver.OnDialog([visit](platform::DialogDriver& page) {
      ASSERT_EQ(page.TemplateId(), static_cast<int>(visit.page)) << page.AllText();
      EXPECT_THAT(page.AllText(), testing::HasSubstr(visit.shows));
      if (visit.meanwhile) visit.meanwhile();
      if (visit.button != control::kCancel) return page.Click(visit.button);
      // A page without a Cancel button is left with Escape.
      platform::GetControl(page.GetWindow(), control::kCancel) ? page.Cancel()
                                                               : page.Press(platform::Key::Escape);
    });
  }
}

void SetupTest::ExpectTyping(const std::string& path, const std::vector<PageVisit>& thenComeUp) {
  Expect({{.page = PageId::Destination, .meanwhile = [=, this] {
             platform::DialogDriver(driver.TopDialog()).SetText(control::kPath, path);
             // Announced before the button is pressed, as that press brings these pages up.
             Expect(thenComeUp);
           }}});
}

Result SetupTest::Install(const std::string& script) {
  return Loaded(home.Write("disk/vtdsetup.ops", script)).Install(&variables, home.Path("dest"));
}

Result SetupTest::Uninstall(const std::string& script) {
  return Loaded(home.Write("disk/vtdsetup.ops", script)).Uninstall(&variables, home.Path("dest"));
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const platform::FileInfo& file : platform::ListFolder(folder)) names.push_back(file.name);
  return names;
}

std::string Compressed(const std::string& contents) {
  const varnolt::TempFolder folder;
  EXPECT_EQ(std::system(("mscompress '" + folder.Write("file", contents) + "'").c_str()), 0);
  return folder.Read("file_");
}

std::string SampleBytes(std::size_t size) {
  std::minstd_rand random;
  // Starts with something to copy from and keeps the modulo below from dividing by zero. The
  // generator has its fixed default seed, so each run gets the same bytes.
  std::string bytes = "        ";
  while (bytes.size() < size) {
    bytes += static_cast<char>(random());
    const std::size_t start = random() % bytes.size();
    bytes += bytes.substr(start, random() % 24);
  }
  return bytes.substr(0, size);
}

void SetDate(const std::string& path, std::time_t date) {
  const utimbuf times{date, date};
  EXPECT_EQ(utime(path.c_str(), &times), 0) << path;
}

std::time_t DateOf(const std::string& path) {
  return platform::GetFileInfo(path).value_or(platform::FileInfo{}).changed;
}

}  // namespace vtdsetup
