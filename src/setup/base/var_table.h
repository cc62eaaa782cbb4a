#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "setup/base/ordered_tree.h"

namespace vtdsetup {

// Named texts, to which pages, script paths and text files refer as "$NAME;". Names are compared
// without regard to letter case.
class VarTable : private OrderedTree<std::string, std::unique_ptr<std::string>> {
 public:
  // Lookup goes on in `parent`, which must outlive the table.
  explicit VarTable(const VarTable* parent = nullptr) : parent_(parent) {}

  // Adds the name, with an empty value, if this table lacks it. The reference is good until the
  // name is removed.
  std::string& Get(const std::string& name);
  // Null when no table of the chain holds the name.
  const std::string* Lookup(const std::string& name) const;
  // Returns whether this table held the name.
  bool Remove(const std::string& name);

  // The value that a complete reference stands for, or null.
  const std::string* VarRefValue(std::string_view reference) const;

 private:
  std::weak_ordering Compare(const std::string& a, const std::string& b) const override;

  const VarTable* parent_;
};

// The number of bytes before the first dollar sign.
std::size_t PlainRunLength(std::string_view text);
// The length of the complete reference at the start of the text, or 0.
std::size_t VarRefLength(std::string_view text);

// Takes a plain run, a reference or a lone dollar sign off the front of `text`, and returns what
// it expands to. In all of these a null table holds no names.
std::string_view TakeExpandedUnit(const VarTable* table, std::string_view& text);
// Unknown names vanish. Values are not expanded again.
std::string ExpandVariables(const VarTable* table, std::string_view text);

}  // namespace vtdsetup
