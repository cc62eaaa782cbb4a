#pragma once

#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // From 0xRRGGBB; the top byte is ignored.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }
  constexpr std::uint32_t Rgb() const { return red << 16 | green << 8 | blue; }

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack = Color::FromRgb(0x000000);
inline constexpr Color kWhite = Color::FromRgb(0xFFFFFF);
inline constexpr Color kLightGray = Color::FromRgb(0xC0C0C0);

// The palette of frames, dialogs and controls.
inline constexpr Color kButtonFace = Color::FromRgb(0xECEEF1);
inline constexpr Color kButtonShadow = Color::FromRgb(0x9AA3AE);
inline constexpr Color kButtonHighlight = kWhite;
inline constexpr Color kButtonText = Color::FromRgb(0x1F2933);
inline constexpr Color kAccent = Color::FromRgb(0x3B6EA5);
inline constexpr Color kWorkspace = Color::FromRgb(0xD5DAE1);

}  // namespace platform
