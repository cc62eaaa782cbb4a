#pragma once

#include <string>

#include "model/declarations/att_list.h"
#include "model/declarations/declaration.h"
#include "model/declarations/external_ids.h"

namespace varnolt {

// A data type: what SGML calls a notation declaration.
class DataType : public Declaration, public AttListUser, public ExternalIds {
 public:
  DataType() = default;
  explicit DataType(String name) : name_(std::move(name)) {}

  const String& Name() const override { return name_; }
  void SetName(String name) { Change(name_, std::move(name)); }

 private:
  std::string Key() const override { return name_.Str(); }

  String name_;
};

}  // namespace varnolt
