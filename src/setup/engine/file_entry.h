#pragma once

#include <cstdint>
#include <string>

namespace vtdsetup {

enum class EntryKind { None = 0, Copy = 1, Append = 2, MakeDirectory = 3 };

struct EntryOptions {
  bool text = false;          // TEXT: references in the file are replaced
  bool compressed = false;    // COMP
  bool readOnly = false;      // RO: the installed file is made read-only
  bool skipReadOnly = false;  // SKIPRO: a read-only destination is left alone
  bool skipNewer = false;     // SKIPNEW: so is one that is newer than the source
  bool optional = false;      // OPT: such a skip is silent, and no failure

  bool operator==(const EntryOptions&) const = default;
};

// One thing to install.
struct FileEntry {
  EntryKind kind = EntryKind::None;
  bool enabled = false;
  int disk = 0;
  int section = 0;
  // As written in the script. The directory to make is the destination.
  std::string source;
  std::string destination;
  std::int32_t size = 0;    // how many bytes the copy is expected to write
  std::int32_t weight = 0;  // its share of the progress bar
  EntryOptions options;
};

}  // namespace vtdsetup
