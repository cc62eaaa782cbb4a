/*
 * Checks how a date and time become text, first with formats passed in and then with the user's
 * own, which a temporary home supplies.
 */
#include "model/foundation/date_time.h"

#include <gtest/gtest.h>

#include "support/model/temp_folder.h"

namespace varnolt {
namespace {

std::tm FifthOfMarch(int year, int hour) {
  // std::tm counts months from 0 and years from 1900, so 2 is March.
  return {
      .tm_sec = 9, .tm_min = 7, .tm_hour = hour, .tm_mday = 5, .tm_mon = 2, .tm_year = year - 1900};
}

TEST(DateTimeTest, FollowsTheFormats) {
  const platform::TimeFormats american{"M/d/yy", false, false, ":", "AM", "PM"};
  EXPECT_EQ(FormatDateTime(FifthOfMarch(1993, 14), american), "3/5/93 2:07:09 PM");
  // The year part has no leading zero, so 2005 gives 5, and midnight on the 12-hour clock is
  // written 0, while noon stays 12.
  EXPECT_EQ(FormatDateTime(FifthOfMarch(2005, 0), american), "3/5/5 0:07:09 AM");
  EXPECT_EQ(FormatDateTime(FifthOfMarch(1993, 12), american), "3/5/93 12:07:09 PM");
  // The missing date and the missing afternoon mark still leave their separating spaces at both
  // ends.
  EXPECT_EQ(FormatDateTime(FifthOfMarch(1993, 14), {}), " 2:07:09 ");
  EXPECT_EQ(FormatDateTime(FifthOfMarch(1993, 14), {"y-ddd", true}), "93-05 14:07:09");
}

TEST(DateTimeTest, ReadsTheUsersFormatsAtEveryCall) {
  const TempHome home;
  home.SetTimeFormats("sShortDate=dd.MM.yyyy\niTime=1\niTLZero=1");
  EXPECT_EQ(FormatDateTime(FifthOfMarch(1993, 4)), "05.03.1993 04:07:09");
  // Rewrites the formats between two calls; a value kept from the first call would show up in the
  // second result.
  home.SetTimeFormats("sShortDate=d M\niTime=0\niTLZero=0\nsTime=.\ns2359=nm");
  EXPECT_EQ(FormatDateTime(FifthOfMarch(1993, 16)), "5 3 4.07.09 nm");
}

}  // namespace
}  // namespace varnolt
