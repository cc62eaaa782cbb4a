/*
 * Translates arrow keys into directions, and directions into insert modes and back. Both
 * conversions search the same table, so they stay each other's inverse.
 */
#include "views/layout/direction.h"

#include <algorithm>
#include <array>

namespace varnolt {
namespace {

struct Meaning {
  InsertMode mode;
  Direction horizontal;
  Direction vertical;

  Direction In(ViewType type) const { return AxesOf(type).IsVertical() ? vertical : horizontal; }
};

// Each column names every direction once, so a direction is always found. Right is LastChild in a
// horizontal tree but After in a vertical one.
constexpr std::array<Meaning, 4> kMeanings = {{
    {InsertMode::Above, Direction::Left, Direction::Up},
    {InsertMode::LastChild, Direction::Right, Direction::Down},
    {InsertMode::Before, Direction::Up, Direction::Left},
    {InsertMode::After, Direction::Down, Direction::Right},
}};

}  // namespace

std::optional<Direction> DirectionOfKey(platform::Key key) {
  switch (key) {
    case platform::Key::Up: return Direction::Up;
    case platform::Key::Down: return Direction::Down;
    case platform::Key::Right: return Direction::Right;
    case platform::Key::Left: return Direction::Left;
    default: return std::nullopt;
  }
}

InsertMode ModeForDirection(ViewType type, Direction direction) {
  const auto in = [type](const Meaning& meaning) { return meaning.In(type); };
  return std::ranges::find(kMeanings, direction, in)->mode;
}

Direction DirectionForMode(ViewType type, InsertMode mode) {
  // The result of the search is used unchecked, so the mode must be one of the four in the table.
  return std::ranges::find(kMeanings, mode, &Meaning::mode)->In(type);
}

}  // namespace varnolt
