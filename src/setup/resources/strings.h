/*
 * Gives the message for each kind of file error by its id, as a constant view of a literal that
 * lives as long as the program.
 */
#pragma once

#include <string_view>

namespace vtdsetup {

enum class StringId {
  CannotCreateDirectory = 4910,
  CannotCreateFile = 4911,
  CannotReadFile = 4912,
  CannotWriteFile = 4913,
  CannotFindFile = 4914,
  CannotAppendToFile = 4915,
};

constexpr std::string_view ResourceText(StringId id) {
  switch (id) {
    case StringId::CannotCreateDirectory: return "Error while creating directory:";
    case StringId::CannotCreateFile: return "Error while creating file:";
    case StringId::CannotReadFile: return "Error while reading file:";
    case StringId::CannotWriteFile: return "Error while writing file:";
    case StringId::CannotFindFile: return "Cannot find file:";
    case StringId::CannotAppendToFile: return "Cannot append to file:";
  }
  // Reached only by a value outside the named ids; the text is then empty.
  return {};
}

}  // namespace vtdsetup
