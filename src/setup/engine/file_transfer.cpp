#include "setup/engine/file_transfer.h"

#include <string>
#include <utility>

namespace vtdsetup {
namespace {

constexpr std::size_t kBlockSize = 8000;

// Reads on until the window is full or the source has ended.
bool Refill(std::string& window, SourceFile& source) {
  const std::size_t held = window.size();
  window.resize(kBlockSize);
  const auto count = source.Read(std::span(window).subspan(held));
  window.resize(held + count.value_or(0));
  return count.has_value();
}

// `takeUnit` takes something off the front of the window and returns what to write for it.
template <typename TakeUnit>
std::optional<StringId> CopyUnits(SourceFile& source, platform::PendingFile& destination,
                                  const CopyObserver& observer, TakeUnit takeUnit) {
  std::string window;
  for (std::int64_t bytesDone = 0;; observer(bytesDone)) {
    if (!Refill(window, source)) return StringId::CannotReadFile;
    if (window.empty()) return std::nullopt;
    std::string_view unread = window;
    const std::string_view unit = takeUnit(unread);
    if (!destination.Write(unit)) return StringId::CannotWriteFile;
    bytesDone += std::ssize(unit);
    window.erase(0, window.size() - unread.size());
  }
}

}  // namespace

std::unique_ptr<SourceFile> SourceFile::Open(std::string_view path, bool compressed) {
  std::optional<platform::File> file = platform::File::OpenForReading(path);
  if (!file) return nullptr;
  auto source = std::make_unique<SourceFile>(std::move(*file));
  if (!compressed) return source;
  source->expander_ = platform::ExpandingReader::Start(source->file_);
  return source->expander_ ? std::move(source) : nullptr;
}

std::optional<std::size_t> SourceFile::Read(std::span<char> buffer) {
  return expander_ ? expander_->Read(buffer) : file_.Read(buffer);
}

std::optional<StringId> CopyBinary(SourceFile& source, platform::PendingFile& destination,
                                   const CopyObserver& observer) {
  return CopyUnits(source, destination, observer,
                   [](std::string_view& window) { return std::exchange(window, {}); });
}

std::optional<StringId> CopyText(SourceFile& source, platform::PendingFile& destination,
                                 const VarTable* variables, const CopyObserver& observer) {
  return CopyUnits(source, destination, observer, [variables](std::string_view& window) {
    return TakeExpandedUnit(variables, window);
  });
}

}  // namespace vtdsetup
