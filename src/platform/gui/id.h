#pragma once

#include <type_traits>

namespace platform {

// The number of a control, a dialog or a menu item. Callers name theirs with an int or an enum.
struct Id {
  int value = -1;

  constexpr Id() = default;
  constexpr Id(int number) : value(number) {}
  template <typename Enum>
  requires std::is_enum_v<Enum>
  constexpr Id(Enum name) : value(static_cast<int>(name)) {}

  friend constexpr bool operator==(Id, Id) = default;
};

// For a control that no code addresses.
inline constexpr Id kNoId;

}  // namespace platform
