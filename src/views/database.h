#pragma once

#include <string_view>
#include <vector>

#include "model/model.h"

namespace varnolt {

enum class DeclarationKind { Insertions, Substitutions, DataTypes };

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

  virtual std::vector<Entry> Declarations(DeclarationKind kind) const = 0;
  // Each adds a copy of the declaration with that title to the model and returns it; or null.
  virtual Entity* FetchInsertion(std::string_view title, Model& into) const = 0;
  virtual Entity* FetchSubstitution(std::string_view title, Model& into) const = 0;
  virtual DataType* FetchDataType(std::string_view title, Model& into) const = 0;

  virtual std::vector<Entry> Attributes() const = 0;
  // Likewise.
  virtual Attribute* FetchAttribute(std::string_view title, Model& into) const = 0;

  virtual bool SaveModel(const Model& model) = 0;
};

}  // namespace varnolt
