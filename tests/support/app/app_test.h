#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/app/running_app.h"
#include "support/app/tree_view_check.h"
#include "support/model/model_notation.h"

namespace varnolt {

// The fixture of every test that works the running program.
class AppTest : public testing::Test, public RunningApp {};

}  // namespace varnolt
