#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "setup/base/result.h"
#include "setup/base/var_table.h"
#include "setup/resources/pages.h"
#include "support/model/temp_folder.h"
#include "support/window/driver.h"

namespace vtdsetup {

// A page that must come up, and the user's answer to it.
struct PageVisit {
  PageId page;
  int button = control::kOk;
  std::string shows;                // somewhere in its texts
  std::function<void()> meanwhile;  // done before the button is pressed
};

// A user at the screen, with a home folder that holds the setup program's folder, "disk".
class SetupTest : public testing::Test {
 protected:
  SetupTest();
  ~SetupTest() override;

  void Expect(const std::vector<PageVisit>& visits);
  // The destination page must come up; the user types the path over its offer and continues.
  void ExpectTyping(const std::string& path, const std::vector<PageVisit>& thenComeUp = {});

  // These run a script on the destination "dest", which exists.
  Result Install(const std::string& script);
  Result Uninstall(const std::string& script);

  varnolt::TempHome home;
  platform::Driver driver;
  VarTable variables;
};

std::vector<std::string> NamesIn(const std::string& folder);
// By mscompress, which garbles contents of 1 to 15 bytes.
std::string Compressed(const std::string& contents);
// Repetitive enough to compress, and never the same for long.
std::string SampleBytes(std::size_t size);
void SetDate(const std::string& path, std::time_t date);
std::time_t DateOf(const std::string& path);

}  // namespace vtdsetup
