#pragma once

#include <string_view>

#include "framework/control.h"
#include "resources/string_id.h"

// How a dialog turns its user down. Each returns false, for Validate to pass on:
//
//   if (taken) return Refuse(Format(StringId::ElementNameExists, name), nameField_);
namespace varnolt {

// A beep, and the message in the status line's error colour.
bool Refuse(std::string_view message);
bool Refuse(StringId message);
// The same, and the caret goes to the start of the field at fault.
bool Refuse(std::string_view message, const Control& field);
bool Refuse(StringId message, const Control& field);

// The same without the beep.
bool RefuseQuietly(std::string_view message);
bool RefuseQuietly(StringId message);
bool RefuseQuietly(std::string_view message, const Control& field);
bool RefuseQuietly(StringId message, const Control& field);

// Also brings the focus.
void PutCaretAtStart(const Control& field);

}  // namespace varnolt
