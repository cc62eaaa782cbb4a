#pragma once

#include <string_view>
#include <vector>

#include "model/model.h"

namespace varnolt {

// A store of models and their parts that several users share. The dialogs can work with one, but
// the program never connects to any.
class Database {
 public:
  struct Entry {
    String name;
    String title;
  };

  virtual ~Database() = default;

  // The elements, or the named groups with their "%".
  virtual std::vector<Entry> Definitions(NodeCategory category) const = 0;
  // Adds the definition, and those that its content needs, to an empty model.
  virtual bool FetchDefinition(std::string_view name, Model& into) const = 0;
  virtual bool SaveModel(const Model& model) = 0;
};

}  // namespace varnolt
