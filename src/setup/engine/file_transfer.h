#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/system/expanding_reader.h"
#include "platform/system/open_file.h"
#include "setup/base/var_table.h"
#include "setup/resources/strings.h"

namespace vtdsetup {

// A file to be installed, read as it is or through its expansion.
class SourceFile {
 public:
  static std::unique_ptr<SourceFile> Open(std::string_view path, bool compressed);
  explicit SourceFile(platform::File file) : file_(std::move(file)) {}
  // The expander points at the file, so neither may move.
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  // As platform::File::Read.
  std::optional<std::size_t> Read(std::span<char> buffer);
  std::time_t Changed() const { return file_.Changed(); }

 private:
  platform::File file_;
  std::optional<platform::ExpandingReader> expander_;
};

// Hears how many bytes have been written so far.
using CopyObserver = std::function<void(std::int64_t bytesDone)>;

// These return what went wrong, if anything.
std::optional<StringId> CopyBinary(SourceFile& source, platform::PendingFile& destination,
                                   const CopyObserver& observer);
// Replaces the references, each of which may be up to 8000 bytes long.
std::optional<StringId> CopyText(SourceFile& source, platform::PendingFile& destination,
                                 const VarTable* variables, const CopyObserver& observer);

}  // namespace vtdsetup
