#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/foundation/ptr_list.h"
#include "model/foundation/string.h"

namespace varnolt {

class BaseWin;
class Binding;
class BoundValue;

// The values of one dialog, newest first.
class ValueList {
 public:
  explicit ValueList(BaseWin& owner) : owner_(owner) {}
  ValueList(const ValueList&) = delete;
  ValueList& operator=(const ValueList&) = delete;

  BaseWin& Owner() const { return owner_; }
  // The bindings of all values: values newest first, and within each its bindings newest first.
  PtrList<Binding> Bindings() const;

 private:
  friend class BoundValue;

  BaseWin& owner_;
  PtrList<BoundValue> values_;
};

// Something a dialog edits, shown in the controls that bindings tie it to.
class BoundValue {
 public:
  BoundValue(const BoundValue&) = delete;
  BoundValue& operator=(const BoundValue&) = delete;

  // Reloads every bound control.
  void NotifyAll();
  // Takes the value, and with it its bindings, out of the dialog's routing and validation.
  void Unregister();

 protected:
  explicit BoundValue(ValueList& list);
  ~BoundValue();

 private:
  friend class Binding;
  friend class DataDlgWin;
  friend class ValueList;

  ValueList& list_;
  PtrList<Binding> bindings_;
  std::vector<std::unique_ptr<Binding>> kept_;  // those made by DataDlgWin::Bind
};

// A number with a range. The range limits what the user can enter, not what Set stores.
class IntValue : public BoundValue {
 public:
  IntValue(ValueList& list, std::int32_t minimum, std::int32_t maximum, std::int32_t initial);

  std::int32_t Value() const { return value_; }
  std::int32_t Min() const { return minimum_; }
  std::int32_t Max() const { return maximum_; }

  // Returns whether the value changed.
  bool Set(std::int32_t value);
  // Brings the value into the new range. A maximum below the minimum is raised to it.
  void SetRange(std::int32_t minimum, std::int32_t maximum);

 private:
  std::int32_t value_;
  std::int32_t minimum_;
  std::int32_t maximum_;
};

// A text of at most a given number of bytes.
class StringValue : public BoundValue {
 public:
  StringValue(ValueList& list, std::size_t maxLength, std::string_view initial = {});
  virtual ~StringValue() = default;

  const String& Text() const { return text_; }
  std::size_t MaxLength() const { return maxLength_; }

  // Keeps as much of `text` as fits. Returns false when it is the text held already.
  virtual bool Set(std::string_view text);
  virtual bool Fits(std::string_view text) const { return text.size() <= maxLength_; }

 private:
  String text_;
  std::size_t maxLength_;
};

}  // namespace varnolt
