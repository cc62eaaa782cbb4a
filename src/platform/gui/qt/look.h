#pragma once

namespace platform {

inline constexpr int kDocumentBorder = 4;
inline constexpr int kDocumentCaption = 22;
inline constexpr int kScrollBarExtent = 14;

// Gives all widgets our style, palette and font, whatever the desktop's are.
void ApplyLook();

}  // namespace platform
