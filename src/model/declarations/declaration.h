#pragma once

#include <string>
#include <utility>

#include "model/foundation/string.h"

namespace varnolt {

class DeclarationIndex;

// What attributes, attribute lists, data types and entities have in common.
class Declaration {
 public:
  Declaration(const Declaration&) = delete;
  Declaration& operator=(const Declaration&) = delete;
  virtual ~Declaration() = default;

  const String& Title() const { return title_; }
  void SetTitle(String title) { Change(title_, std::move(title)); }

  const StringList& Summary() const { return summary_; }
  void SetSummary(StringList lines) { summary_ = std::move(lines); }

  bool IsReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

 protected:
  Declaration() = default;

  // Fields by which a model finds the declaration are changed this way, to keep its index right.
  template <typename Field>
  void Change(Field& field, Field value) {
    field = std::move(value);
    Refile();
  }
  void Refile();

 private:
  friend class DeclarationIndex;

  // What the declaration is looked up by, apart from its title.
  virtual std::string Key() const { return {}; }

  String title_;
  StringList summary_;
  bool readOnly_ = false;
  DeclarationIndex* index_ = nullptr;
};

}  // namespace varnolt
