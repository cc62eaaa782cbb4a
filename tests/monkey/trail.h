#pragma once

#include <string>
#include <string_view>

namespace varnolt {

// What a monkey tells its keeper through a pipe, a line at a time and before it acts, so that a
// crash loses nothing. The first character of a line says what it is.
class Trail {
 public:
  enum Kind : char { kAction = 'A', kDialog = 'D', kCommand = 'C' };

  explicit Trail(int pipe) : pipe_(pipe) {}

  void Action(std::string_view what);
  void Reached(Kind kind, int id) const { Write(kind, std::to_string(id)); }
  int Actions() const { return actions_; }

 private:
  void Write(Kind kind, std::string_view text) const;

  int pipe_;
  int actions_ = 0;
};

}  // namespace varnolt
