#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace varnolt {

// Runs each seed in a process of its own, so that no seed depends on another and a crash, a hang
// or a leak is laid at the right door.
class Keeper {
 public:
  // When `verbose`, every action is printed as it happens.
  explicit Keeper(bool verbose) : verbose_(verbose) {}

  // Returns whether all went well; otherwise it has printed the seed and the last actions.
  bool Run(unsigned seed, int actions);
  // How often each dialog and menu command was reached, and which never were.
  void PrintCoverage() const;

 private:
  // False when the monkey fell silent without ending.
  bool Follow(int pipe);
  void Take(std::string_view line);

  bool verbose_;
  std::deque<std::string> lastActions_;
  long actions_ = 0;
  std::map<int, int> dialogs_;
  std::map<int, int> commands_;
};

}  // namespace varnolt
