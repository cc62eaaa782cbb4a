/*
 * Plays one seed in a forked child and judges it from outside. The child writes its trail into a
 * pipe; Follow cuts what arrives into lines, and Take counts them or keeps them as the last
 * actions. Silence for too long, a signal or a nonzero exit status makes Run print those actions.
 * The counts add up over all runs of one Keeper until PrintCoverage lists them.
 */
#include "monkey/keeper.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <vector>

#include <gtest/gtest.h>

#include "monkey/monkey.h"
#include "resources/menus.h"
#include "resources/template_family.h"

// Makes the sanitizer print the stack of a failed assertion, and of a hang that the keeper ends.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "handle_abort=1";
}

namespace varnolt {
namespace {

constexpr int kHangMilliseconds = 120'000;
constexpr std::size_t kActionsShown = 30;

// In the child process.
[[noreturn]] void Play(unsigned seed, int actions, int pipe) {
  {
    // std::exit does not destroy local objects, so the inner block ends the trail and the monkey
    // first.
    Trail trail(pipe);
    Monkey(seed, trail).Play(actions);
  }
  // The ordinary exit, because that is where leaks are looked for.
  std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

std::vector<int> AllDialogs() {
  std::vector<int> ids;
  for (int id = static_cast<int>(DialogId::ImportExport);
       id <= static_cast<int>(DialogId::IntroductionThird); ++id) {
    // Numbers in the range that belong to no dialog are passed over.
    if (DialogFamily::Find(id)) ids.push_back(id);
  }
  return ids;
}

void AddCommands(const std::vector<platform::MenuEntry>& entries, std::vector<int>& tags) {
  for (const platform::MenuEntry& entry : entries) {
    AddCommands(entry.items, tags);
    if (entry.tag != platform::kNoId) tags.push_back(entry.tag.value);
  }
}

void PrintCounts(std::string_view what, const std::map<int, int>& counts,
                 const std::vector<int>& all) {
  std::cout << what << " reached:";
  for (const auto& [id, count] : counts) std::cout << ' ' << id << 'x' << count;
  std::cout << '\n' << what << " not reached:";
  for (const int id : all) {
    if (!counts.contains(id)) std::cout << ' ' << id;
  }
  std::cout << '\n';
}

}  // namespace

bool Keeper::Run(unsigned seed, int actions) {
  lastActions_.clear();
  // Text still buffered would be copied by fork and could be printed by both processes.
  std::cout.flush();
  std::array<int, 2> ends{};
  const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
  if (child < 0) {
    std::cout << "Seed " << seed << " could not be started.\n";
    return false;
  }
  const auto [reading, writing] = ends;
  // The parent must give up its writing end, or read would never report the end of the pipe after
  // the child has died.
  close(child == 0 ? reading : writing);
  if (child == 0) Play(seed, actions, writing);

  const bool hangs = !Follow(reading);
  if (hangs) kill(child, SIGABRT);
  int status = 0;
  // The child is collected after a hang too, once SIGABRT has ended it, so that none stays behind.
  waitpid(child, &status, 0);
  close(reading);
  if (!hangs && status == 0) return true;

  std::cout << "Seed " << seed << (hangs ? " HANGS" : " FAILED") << ". Its last actions:\n";
  for (const std::string& action : lastActions_) std::cout << "  " << action << '\n';
  std::cout << "To repeat it: monkey " << seed << " 1 " << actions << " --verbose\n";
  return false;
}

bool Keeper::Follow(int pipe) {
  std::string line;
  std::array<char, BUFSIZ> buffer{};
  // The limit applies to each wait and not to the whole run: any output within 120 seconds starts
  // it afresh.
  for (pollfd waiting{.fd = pipe, .events = POLLIN}; poll(&waiting, 1, kHangMilliseconds) != 0;) {
    const ssize_t count = read(pipe, buffer.data(), buffer.size());
    if (count <= 0) return true;
    for (const char character : std::string_view(buffer.data(), count)) {
      // A line may arrive in pieces, so the rest is kept for the next read. A last line without
      // its line break is never taken.
      character == '\n' ? Take(std::exchange(line, {})) : line.push_back(character);
    }
  }
  return false;
}

// The first character tells the kind and the rest is the text, so a line must not be empty; for
// dialogs and commands the rest must be a number.
void Keeper::Take(std::string_view line) {
  const std::string text(line.substr(1));
  if (line.front() != Trail::kAction) {
    ++(line.front() == Trail::kDialog ? dialogs_ : commands_)[std::stoi(text)];
    return;
  }
  ++actions_;
  if (verbose_) std::cout << text << '\n' << std::flush;
  lastActions_.push_back(text);
  if (lastActions_.size() > kActionsShown) lastActions_.pop_front();
}

void Keeper::PrintCoverage() const {
  std::vector<int> commands;
  AddCommands(MainMenuBar().menus, commands);
  PrintCounts("Dialogs", dialogs_, AllDialogs());
  PrintCounts("Menu commands", commands_, commands);
  std::cout << actions_ << " actions.\n";
}

}  // namespace varnolt
