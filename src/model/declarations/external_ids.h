#pragma once

#include <utility>

#include "model/foundation/string.h"

namespace varnolt {

// The public and system identifiers of a data type or an entity. A declared one may be empty.
class ExternalIds {
 public:
  bool HasPublicId() const { return public_.declared; }
  const String& PublicId() const { return public_.text; }
  void SetPublicId(String text) { public_ = {true, std::move(text)}; }
  void ClearPublicId() { public_ = {}; }

  bool HasSystemId() const { return system_.declared; }
  const String& SystemId() const { return system_.text; }
  void SetSystemId(String text) { system_ = {true, std::move(text)}; }
  void ClearSystemId() { system_ = {}; }

  void CopyIdsFrom(const ExternalIds& source) { *this = source; }

 private:
  struct Identifier {
    bool declared = false;
    String text;
  };

  Identifier public_;
  Identifier system_;
};

}  // namespace varnolt
