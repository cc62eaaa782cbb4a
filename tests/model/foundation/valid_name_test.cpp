#include "model/foundation/valid_name.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

TEST(ValidNameTest, ALetterComesFirst) {
  for (const char* name : {"a", "Z9", "a.b-c%"}) EXPECT_TRUE(IsValidName(name)) << name;
  for (const char* name : {"", "9a", "%a", "a b", "a_b", "é", "aé"}) {
    EXPECT_FALSE(IsValidName(name)) << name;
  }
}

}  // namespace
}  // namespace varnolt
