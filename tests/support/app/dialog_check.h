#pragma once

#include <gtest/gtest.h>

#include "support/window/driver.h"

namespace varnolt {

// As the dialog shows now: nothing overlaps or is cut off, one button is the default, no two
// controls share a mnemonic by accident, and each label's mnemonic has a control to lead to.
testing::AssertionResult IsWellMade(const platform::DialogDriver& dialog);

}  // namespace varnolt
