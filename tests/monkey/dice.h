#pragma once

#include <iterator>
#include <random>

namespace varnolt {

// One seed gives the same throws everywhere, which the standard distributions do not promise.
// Never throw twice in one argument list: the order would be the compiler's.
class Dice {
 public:
  explicit Dice(unsigned seed) : random_(seed) {}

  // 0 for an empty range.
  int Below(int bound) { return bound > 0 ? static_cast<int>(random_() % bound) : 0; }
  int Between(int least, int most) { return least + Below(most - least + 1); }
  bool Percent(int chance) { return Below(100) < chance; }

  template <typename Choices>
  auto OneOf(const Choices& choices) {
    return *std::next(std::begin(choices), Below(static_cast<int>(std::size(choices))));
  }

 private:
  std::mt19937 random_;
};

}  // namespace varnolt
