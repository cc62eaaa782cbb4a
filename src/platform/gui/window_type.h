#pragma once

namespace platform {

enum class WindowType {
  None = 0,  // what a closed window is
  Document = 1,
  Task = 2,
  Screen = 3,
  Printer = 4,
  Splash = 5,
  ModalDialog = 8,
  ModelessDialog = 9,
  // The rest are controls.
  PushButton = 10,
  RadioButton = 11,
  CheckBox = 12,
  HScrollBar = 13,
  VScrollBar = 14,
  Edit = 15,
  Text = 16,
  ListBox = 17,
  ListButton = 18,  // a drop-down list
  ListEdit = 19,    // a drop-down list with an edit field
  GroupBox = 21,
  Image = 22,
  Outline = 23,
  Block = 24,
  Rule = 25,
  Custom = 26,
};

constexpr bool IsDialog(WindowType type) {
  return type == WindowType::ModalDialog || type == WindowType::ModelessDialog;
}

constexpr bool IsControl(WindowType type) { return type >= WindowType::PushButton; }

constexpr bool IsButton(WindowType type) {
  return type >= WindowType::PushButton && type <= WindowType::CheckBox;
}

constexpr bool IsScrollBar(WindowType type) {
  return type == WindowType::HScrollBar || type == WindowType::VScrollBar;
}

constexpr bool IsList(WindowType type) {
  return type >= WindowType::ListBox && type <= WindowType::ListEdit;
}

}  // namespace platform
