#pragma once

#include <cstdint>

#include "framework/bound_value.h"
#include "framework/control.h"

namespace varnolt {

// Ties a control to a value, for as long as it lives. The control shows the value from the start.
// A binding is also its control: `list_.ListClear()`, `nameField_.Disable()`.
class Binding : public Control {
 public:
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  ~Binding() override;

  // The user has changed the text of the control.
  virtual void OnChange() {}
  // Whether the control's contents would do for the value.
  virtual bool Validate() { return true; }
  // Copies the control into the value. Returns whether that changed the value.
  virtual bool Store(ScrollInfo scroll = {}) = 0;
  // Copies the value into the control.
  virtual void Load() {}

 protected:
  Binding(BoundValue& value, ControlId id);

  BoundValue& Bound() const { return value_; }

 private:
  BoundValue& value_;
};

// Any control. Its use reloads the value's other controls, and counts as a change.
class PlainBinding : public Binding {
 public:
  PlainBinding(BoundValue& value, ControlId id) : Binding(value, id) {}

  bool Store(ScrollInfo scroll = {}) override;
};

// A radio button or check box that is marked while the value equals its tag. A click stores the
// tag.
class ButtonBinding final : public Binding {
 public:
  ButtonBinding(IntValue& value, ControlId id, std::int32_t tag);

  bool Store(ScrollInfo scroll = {}) override;
  void Load() override;

 private:
  IntValue& value_;
  std::int32_t tag_;
};

// A scroll bar over the value's range, which it divides into 1 to 100 pages.
class ScrollBinding final : public Binding {
 public:
  // Whether the value's minimum stands for no row. The bar then leaves it out and shows it where
  // the first row stands, so that a bar over a single row has nothing to move.
  enum class Minimum : std::uint8_t { Row, NoRow };

  ScrollBinding(IntValue& value, ControlId id, int pageCount, Minimum minimum = Minimum::Row);

  bool Store(ScrollInfo scroll = {}) override;
  void Load() override;

 private:
  std::int64_t Target(ScrollInfo scroll) const;

  IntValue& value_;
  int pageCount_;
  Minimum minimum_;
};

// An edit field, in which no more can be typed than the value holds.
class TextBinding final : public Binding {
 public:
  TextBinding(StringValue& value, ControlId id);

  void OnChange() override;
  bool Validate() override;
  bool Store(ScrollInfo scroll = {}) override;
  void Load() override;

 private:
  StringValue& value_;
};

// An edit field for a whole number within the value's range.
class NumberBinding final : public Binding {
 public:
  NumberBinding(IntValue& value, ControlId id);

  // Tidies the text of a number, and selects a text that will not do.
  bool Validate() override;
  // Stores the number that was validated last.
  bool Store(ScrollInfo scroll = {}) override;
  void Load() override;

 private:
  IntValue& value_;
  std::int32_t pending_ = 0;
};

// A list whose selected row is the value's text. Another text deselects the row and selects none.
class ListTextBinding final : public Binding {
 public:
  ListTextBinding(StringValue& value, ControlId id);

  bool Store(ScrollInfo scroll = {}) override;
  void Load() override;

 private:
  StringValue& value_;
};

// A list whose selected row has the value as its index. A value that names no row selects none.
class ListIndexBinding final : public Binding {
 public:
  ListIndexBinding(IntValue& value, ControlId id);

  bool Store(ScrollInfo scroll = {}) override;
  void Load() override;

 private:
  IntValue& value_;
};

inline String FormatLong(std::int32_t value) { return String::Number(value); }

}  // namespace varnolt
