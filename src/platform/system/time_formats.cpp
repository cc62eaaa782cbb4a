/*
 * Works out how dates and times are written, in two layers. The locale's strftime patterns give a
 * complete set of defaults, and then each key found in the profile file replaces one of them.
 * Patterns are used up from the front, one conversion at a time: the date turns into a picture,
 * while the time only yields the hour style and the separator.
 */
#include "platform/system/time_formats.h"

#include <langinfo.h>

#include <clocale>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/profile.h"

namespace platform {
namespace {

constexpr std::string_view kSection = "Intl";

// A letter of 0 stands for a pattern that ended too early; it matches no case below.
struct Conversion {
  char letter = 0;
  bool padded = true;
};

// Takes one conversion, such as "%d" or "%-Om", off the front of a strftime pattern.
Conversion TakeConversion(std::string_view& pattern) {
  // The search starts behind the percent sign and passes over flags and modifiers.
  const std::size_t letter = pattern.find_first_not_of("-_0^EO", 1);
  if (letter == std::string_view::npos) {
    pattern = {};
    return {};
  }
  // A dash counts as a flag only when it stands before the letter. In "%-d" it is at 1 and the
  // letter at 2, so there is no padding; in "%d-%m" it is at 2, behind the letter at 1. This must
  // be settled before the prefix goes.
  const Conversion conversion{pattern[letter], pattern.find_first_of("-_") > letter};
  pattern.remove_prefix(letter + 1);
  return conversion;
}

std::string_view PictureOf(Conversion conversion) {
  switch (conversion.letter) {
    case 'd': return conversion.padded ? "dd" : "d";
    case 'e': return "d";
    // Month names have no picture of their own here and become month numbers.
    case 'm':
    case 'b':
    case 'B': return conversion.padded ? "MM" : "M";
    case 'y': return "yy";
    case 'Y': return "yyyy";
    case 'D': return "MM/dd/yy";
    case 'F': return "yyyy-MM-dd";
    default: return "";
  }
}

// Text between conversions is copied as it stands: "%d.%m.%Y" gives "dd.MM.yyyy".
std::string DatePicture(std::string_view pattern) {
  std::string picture;
  while (!pattern.empty()) {
    if (pattern.front() == '%') {
      picture += PictureOf(TakeConversion(pattern));
    } else {
      picture += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return picture;
}

bool IsOneOf(char letter, std::string_view letters) {
  return letters.find(letter) != std::string_view::npos;
}

// The program's own locale stays "C", so that numbers are read and written one way.
TimeFormats LocaleTimeFormats() {
  locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
  // The locale that the environment names may not be installed.
  if (!locale) locale = newlocale(LC_TIME_MASK, "C", nullptr);
  TimeFormats formats =
      TimeFormatsFromPatterns(nl_langinfo_l(D_FMT, locale), nl_langinfo_l(T_FMT, locale));
  formats.amSuffix = nl_langinfo_l(AM_STR, locale);
  formats.pmSuffix = nl_langinfo_l(PM_STR, locale);
  // The strings belong to the locale, so they must be copied into formats before it is freed.
  freelocale(locale);
  return formats;
}

}  // namespace

TimeFormats TimeFormatsFromPatterns(std::string_view date, std::string_view time) {
  TimeFormats formats{.shortDate = DatePicture(date)};
  // The first hour conversion decides everything, and those before it are skipped. "%H.%M.%S"
  // gives a 24-hour clock, a leading zero and a dot.
  for (std::size_t start = 0; (start = time.find('%')) != std::string_view::npos;) {
    time.remove_prefix(start);
    const Conversion hour = TakeConversion(time);
    if (!IsOneOf(hour.letter, "HkTRIlr")) continue;
    formats.clock24 = IsOneOf(hour.letter, "HkTR");
    // These two pad with a blank, not a zero.
    formats.hourLeadingZero = hour.padded && !IsOneOf(hour.letter, "kl");
    if (time.starts_with('.')) formats.separator = ".";
    break;
  }
  return formats;
}

TimeFormats ReadTimeFormats() {
  const std::string file = JoinPath(SystemFolder(), "WIN.INI");
  const auto readText = [&](std::string_view key, std::string& text) {
    // The locale's text stays when the key is missing, but a key with an empty value replaces it.
    text = ReadProfileString(file, kSection, key).value_or(text);
  };
  const auto readFlag = [&](std::string_view key, bool& flag) {
    // The default passes through int as 0 or 1, and a value that is no number reads as false.
    flag = ReadProfileInt(file, kSection, key).value_or(flag) != 0;
  };
  TimeFormats formats = LocaleTimeFormats();
  readText("sShortDate", formats.shortDate);
  readFlag("iTime", formats.clock24);
  readFlag("iTLZero", formats.hourLeadingZero);
  readText("sTime", formats.separator);
  readText("s1159", formats.amSuffix);
  readText("s2359", formats.pmSuffix);
  return formats;
}

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

}  // namespace platform
