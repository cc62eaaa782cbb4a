/*
 * Binds one integer value to several radio buttons, each of which stands for the number of its
 * kind.
 */
#include "dialogs/elements/kind_radios.h"

#include <algorithm>

namespace varnolt {
namespace {

// Upper limit of the value: a kind's number must lie from 0 to 40.
constexpr int kHighestKind = 40;

}  // namespace

KindRadios::KindRadios(ValueList& values, std::span<const KindButton> buttons, NodeKind initial)
    : kind_(values, 0, kHighestKind, static_cast<int>(initial)) {
  for (const auto [id, kind] : buttons) {
    bindings_.push_back(std::make_unique<ButtonBinding>(kind_, id, static_cast<int>(kind)));
  }
}

bool KindRadios::HasChoice() const {
  return std::ranges::any_of(bindings_, [](const auto& button) { return button->IsChecked(); });
}

}  // namespace varnolt
