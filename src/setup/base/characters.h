#pragma once

// Characters of UTF-8 text, as the user sees them.

namespace vtdsetup {

// A space of any width, or a format character, which shows as nothing at all.
bool IsBlank(char32_t c);
// A control character, or a line or paragraph separator: each breaks the line it stands in or
// shows as something else.
bool IsControl(char32_t c);
// An invisible character that reorders the text around it, or that stands inside a word where
// nothing shows: either makes a name look like another.
bool IsDisguise(char32_t c);

}  // namespace vtdsetup
