#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace platform {

// How the user wants dates and times written.
struct TimeFormats {
  std::string shortDate;  // a picture such as "M/d/yy" or "dd.MM.yyyy"
  bool clock24 = false;
  bool hourLeadingZero = false;
  std::string separator = ":";
  std::string amSuffix;
  std::string pmSuffix;

  bool operator==(const TimeFormats&) const = default;
};

// The [Intl] keys of WIN.INI in the system folder, read anew at each call, and the locale's
// choice for each key that is missing.
TimeFormats ReadTimeFormats();

// What a locale's strftime patterns for the date and the time amount to, suffixes apart.
TimeFormats TimeFormatsFromPatterns(std::string_view date, std::string_view time);

std::tm LocalTime(std::time_t moment);

}  // namespace platform
