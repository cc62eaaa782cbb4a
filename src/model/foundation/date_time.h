#pragma once

#include <ctime>

#include "model/foundation/string.h"
#include "platform/system/time_formats.h"

namespace varnolt {

// The short date, a blank and the time of day: "3/5/93 2:07:09 PM".
String FormatDateTime(const std::tm& time,
                      const platform::TimeFormats& formats = platform::ReadTimeFormats());

}  // namespace varnolt
