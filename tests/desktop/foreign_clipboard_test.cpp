// The running program on a real X desktop, with another program on the clipboard that answers
// slowly, badly or not at all. CLIPBOARD_OWNER names that program.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "desktop/spawned_program.h"
#include "platform/gui/clipboard.h"
#include "resources/command.h"
#include "support/app/app_test.h"

namespace varnolt {
namespace {

using Clock = std::chrono::steady_clock;
using platform::Key;

// The owner, from when it holds the clipboard until it is stopped. `meanwhile` runs while it gets
// ready, for an owner that asks the program something first.
class ForeignOwner {
 public:
  explicit ForeignOwner(std::vector<std::string> arguments,
                        const std::function<void()>& meanwhile = {})
      : owner_([&arguments] {
          const char* program = std::getenv("CLIPBOARD_OWNER");
          arguments.insert(arguments.begin(), program ? program : "");
          return arguments;
        }()) {
    if (!owner_.Started()) {
      ADD_FAILURE() << "No owner to start";
      return;
    }
    EXPECT_EQ(owner_.NextLine(meanwhile), "ready");
  }

  // The targets that it was asked for, a line each.
  std::vector<std::string> Stop() {
    owner_.Kill();
    std::vector<std::string> asked;
    for (std::string line = owner_.NextLine(); !line.empty(); line = owner_.NextLine()) {
      asked.push_back(line);
    }
    return asked;
  }

 private:
  SpawnedProgram owner_;
};

class ForeignClipboardTest : public AppTest {
 protected:
  // Until the Paste items show `enabled`; false when they never do.
  bool AwaitPaste(bool enabled) {
    for (const auto end = Clock::now() + std::chrono::seconds(20); Clock::now() < end;) {
      driver.Settle();
      if (driver.IsMenuEnabled(Command::PasteRight) == enabled) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  static double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

  std::string BlockFile(const std::vector<std::uint8_t>& block) const {
    return home.Write("block", std::string(block.begin(), block.end()));
  }
};

// Qt would ask the owner again at every look, and wait for it each time.
TEST_F(ForeignClipboardTest, AnOwnerThatNeverAnswersHoldsUpNothing) {
  const std::string before = Snapshot(Memo());
  const struct {
    std::string mode;
    // Qt tells of no owner that takes the clipboard at the very time of our own take, and goes on
    // believing that it owns it; the next look finds that owner.
    bool toldOfArrival;
  } owners[] = {{"silent", true}, {"at-owners-time", false}};
  for (const auto& [mode, toldOfArrival] : owners) {
    SCOPED_TRACE(mode);
    Select("header", "date?");
    driver.Press(Ctrl('C'));
    ASSERT_TRUE(AwaitPaste(true));

    ForeignOwner owner({mode}, [this] { driver.Settle(); });
    const auto arrived = Clock::now();
    if (toldOfArrival) {
      ASSERT_TRUE(AwaitPaste(false));
      EXPECT_LT(SecondsSince(arrived), 2);
    }

    for (const platform::KeyStroke key : std::initializer_list<platform::KeyStroke>{
             Key::Right, Key::Right, Key::Left, Key::Down, Key::Up, Key::Right, Key::Left,
             Shift(Key::Down)}) {
      const auto pressed = Clock::now();
      driver.Press(key);
      EXPECT_LT(SecondsSince(pressed), 2);
    }
    EXPECT_FALSE(driver.IsMenuEnabled(Command::PasteRight));
    EXPECT_EQ(Snapshot(Memo()), before);
    EXPECT_THAT(owner.Stop(), testing::ElementsAre("TARGETS"));
  }

  // Once the owner has gone, our own copy pastes again.
  Select("header", "date?");
  driver.Press(Ctrl('C'));
  ASSERT_TRUE(AwaitPaste(true));
  driver.Press(Shift(Key::Down));
  EXPECT_NE(Snapshot(Memo()), before);
  EXPECT_TRUE(MirrorsItsModel(MemoView()));
}

TEST_F(ForeignClipboardTest, APasteThatGetsNoBlockSaysSo) {
  const std::string noBlock = "Error retrieving data from the clipboard.";
  const std::string badBlock = "The data on the clipboard is invalid.";
  Select("header", "date?");
  driver.Press(Ctrl('C'));
  const std::string good =
      BlockFile(platform::Clipboard().Get("VTM0").value_or(std::vector<std::uint8_t>()));
  const std::string oneByte = home.Write("one byte", "x");
  // Paste then waits for each owner's offer, not for our own copy.
  ASSERT_TRUE(platform::Clipboard().Put("other", std::vector<std::uint8_t>{1}));
  ASSERT_TRUE(AwaitPaste(false));

  const std::string before = Snapshot(Memo());
  const struct {
    std::vector<std::string> owner;
    std::string status;
  } cases[] = {
      {{"no-data"}, noBlock},
      {{"refuses"}, noBlock},
      {{"dies"}, noBlock},
      {{"serves", oneByte}, badBlock},
  };
  for (const auto& [arguments, status] : cases) {
    SCOPED_TRACE(arguments[0]);
    ForeignOwner owner(arguments);
    ASSERT_TRUE(AwaitPaste(true));
    Select("header", "date?");
    driver.TakeBeeps();
    driver.Press(Shift(Key::Down));
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(driver.TakeBeeps(), 1);
    EXPECT_EQ(Snapshot(Memo()), before);
    EXPECT_FALSE(Memo().IsModified());
    EXPECT_FALSE(Memo().Journal().CanUndo());
    owner.Stop();
    ASSERT_TRUE(AwaitPaste(false));
  }

  ForeignOwner sound({"serves", good});
  ASSERT_TRUE(AwaitPaste(true));
  Select("header", "date?");
  driver.Press(Shift(Key::Down));
  EXPECT_NE(Snapshot(Memo()), before);
  EXPECT_TRUE(MirrorsItsModel(MemoView()));
  driver.Press(Ctrl('Z'));
  EXPECT_EQ(Snapshot(Memo()), before);
}

}  // namespace
}  // namespace varnolt
