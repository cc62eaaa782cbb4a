#pragma once

#include "platform/gui/application.h"

namespace varnolt {

// The framework's broken preconditions. The gaps are checks that the types make needless.
enum class Assertion {
  DefinitionNotCopyable = 10000,
  TaskNotRunning = 10001,
  CreatedTwice = 10004,
  ControlWithoutDefinition = 10005,
  ControlWithoutParent = 10006,
  DefinedControlInDialog = 10007,
  ControlHasParent = 10008,
  NewControlInDialog = 10009,
  DialogControlClosed = 10010,
  EmptyRadioRange = 10011,
  DialogUpdate = 10012,
  DialogMouseDown = 10013,
  DialogMouseUp = 10014,
  DialogMouseDouble = 10015,
  DialogMouseMove = 10016,
  DialogVScroll = 10017,
  DialogHScroll = 10018,
  DialogFont = 10019,
  DialogCommand = 10020,
  DialogQuit = 10021,
  ResourceDialogExists = 10022,
  DialogWithoutDefinition = 10024,
  DefinedDialogExists = 10025,
  ScreenWinQuit = 10027,
  ResourceWindowExists = 10028,
  WindowWithoutDefinition = 10029,
  DefinedWindowExists = 10030,
  WindowExists = 10031,
};

// The program goes on afterwards.
inline void ReportAssertion(Assertion code) { platform::Assert(true, static_cast<int>(code)); }

// Reports `code` unless the condition holds, and returns the condition.
inline bool Require(bool condition, Assertion code) {
  if (!condition) ReportAssertion(code);
  return condition;
}

}  // namespace varnolt
