#include "model/foundation/date_time.h"

#include "model/foundation/format.h"

namespace varnolt {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kYearsPerCentury = 100;
constexpr int kNoon = 12;

String TwoDigitsIf(bool padded, int number) { return Format(padded ? "%02d" : "%d", number); }

// `run` is a run of one character of the picture.
String DateField(std::string_view run, const std::tm& time) {
  const int year = kFirstYear + time.tm_year;
  switch (run.front()) {
    case 'd': return TwoDigitsIf(run.size() > 1, time.tm_mday);
    case 'm': return TwoDigitsIf(run.size() > 1, time.tm_mon + 1);
    case 'y': return String::Number(run.size() > 2 ? year : year % kYearsPerCentury);
    default: return run;
  }
}

String DateText(std::string_view picture, const std::tm& time) {
  String text;
  while (!picture.empty()) {
    const std::string_view run = picture.substr(0, picture.find_first_not_of(picture.front()));
    text += DateField(run, time);
    picture.remove_prefix(run.size());
  }
  return text;
}

String TimeText(const std::tm& time, const platform::TimeFormats& formats) {
  const int hour = !formats.clock24 && time.tm_hour > kNoon ? time.tm_hour - kNoon : time.tm_hour;
  String text = Format("%s%s%02d%s%02d", TwoDigitsIf(formats.hourLeadingZero, hour),
                       formats.separator, time.tm_min, formats.separator, time.tm_sec);
  if (formats.clock24) return text;
  return text + ' ' + (time.tm_hour < kNoon ? formats.amSuffix : formats.pmSuffix);
}

}  // namespace

String FormatDateTime(const std::tm& time, const platform::TimeFormats& formats) {
  return DateText(FoldCase(formats.shortDate), time) + ' ' + TimeText(time, formats);
}

}  // namespace varnolt
