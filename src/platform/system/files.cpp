#include "platform/system/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/system/open_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<struct stat> Stat(std::string_view path) {
  struct stat status {};
  if (stat(std::string(path).c_str(), &status) != 0) return std::nullopt;
  return status;
}

bool Matches(std::string_view name, std::string_view pattern) {
  std::string shellPattern;
  for (const char c : pattern) {
    if (c == '[' || c == '\\') shellPattern += '\\';
    shellPattern += c;
  }
  return fnmatch(shellPattern.c_str(), std::string(name).c_str(), FNM_CASEFOLD) == 0;
}

fs::path MatchName(const fs::path& folder, const fs::path& name) {
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(folder / name, ignored))) return name;
  std::vector<FileInfo> matches = ListFolder(folder.native());
  std::erase_if(matches, [&](const FileInfo& entry) {
    return strcasecmp(entry.name.c_str(), name.c_str()) != 0;
  });
  return matches.size() == 1 ? fs::path(matches.front().name) : name;
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
  return fs::path(folder) / name;
}

std::string_view FolderPart(std::string_view path) {
  return path.substr(0, path.rfind(kPathSeparator) + 1);
}

std::string_view NamePart(std::string_view path) { return path.substr(FolderPart(path).size()); }

std::string FullPath(std::string_view path) {
  std::error_code ignored;
  std::string full = (fs::current_path(ignored) / path).lexically_normal();
  while (full.size() > 1 && full.back() == kPathSeparator) full.pop_back();
  return full;
}

bool LiesIn(std::string_view path, std::string_view folder) {
  return JoinPath(path, "").starts_with(JoinPath(folder, ""));
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // A name without a dot counts as having an empty extension.
  const bool bare = name.find('.') == std::string_view::npos;
  return Matches(name, pattern) || (bare && Matches(std::string(name) + '.', pattern));
}

std::optional<FileInfo> GetFileInfo(std::string_view path) {
  const auto status = Stat(path);
  if (!status) return std::nullopt;
  return FileInfo{.name = std::string(NamePart(path)),
                  .isFolder = S_ISDIR(status->st_mode),
                  .size = static_cast<std::uint64_t>(status->st_size),
                  .changed = status->st_mtime};
}

bool PathExists(std::string_view path) { return Stat(path).has_value(); }

bool IsFolder(std::string_view path) {
  const auto status = Stat(path);
  return status && S_ISDIR(status->st_mode);
}

bool IsSameFile(std::string_view path, std::string_view other) {
  std::error_code ignored;
  return fs::equivalent(path, other, ignored);
}

bool IsReadOnly(std::string_view path) {
  const auto status = Stat(path);
  return status && (status->st_mode & S_IWUSR) == 0;
}

bool CanReadAndWrite(std::string_view path) {
  // The superuser may write anything, but what is marked read-only is meant to stay as it is.
  const auto status = Stat(path);
  return status && (status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
         access(std::string(path).c_str(), R_OK | W_OK) == 0;
}

std::string RealPath(std::string_view path) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(FullPath(path), error);
  return FullPath(error ? path : real.native());
}

std::string MatchLetterCase(std::string_view path) {
  fs::path matched;
  for (const fs::path& name : fs::path(FullPath(path))) matched /= MatchName(matched, name);
  return matched;
}

std::vector<FileInfo> ListFolder(std::string_view folder) {
  std::vector<FileInfo> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (auto info = GetFileInfo(entry->path().native())) entries.push_back(std::move(*info));
  }
  std::sort(entries.begin(), entries.end(),
            [](const FileInfo& a, const FileInfo& b) { return a.name < b.name; });
  return entries;
}

std::optional<std::string> ReadFile(std::string_view path) {
  // Only a regular file: a pipe would hold the program up, and a device might never end.
  std::optional<File> file = File::OpenForReading(path);
  if (!file) return std::nullopt;
  std::string contents;
  std::string block(BUFSIZ, '\0');
  for (;;) {
    const std::optional<std::size_t> count = file->Read(block);
    if (!count) return std::nullopt;
    contents.append(block.data(), *count);
    if (*count < block.size()) return contents;
  }
}

bool WriteFile(std::string_view path, std::string_view contents) {
  std::ofstream file(fs::path(path), std::ios::binary);
  file << contents;
  file.close();
  return !file.fail();
}

bool CopyFile(std::string_view from, std::string_view to) {
  const auto contents = ReadFile(from);
  return contents && WriteFile(to, *contents);
}

bool CanCreateFile(std::string_view path) {
  constexpr std::string_view kProbe = "Text";
  const int file = open(std::string(path).c_str(), O_CREAT | O_EXCL | O_WRONLY, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  const bool written = write(file, kProbe.data(), kProbe.size()) == std::ssize(kProbe);
  close(file);
  RemoveFile(path);
  return written;
}

bool RemoveFile(std::string_view path) { return unlink(std::string(path).c_str()) == 0; }

bool MakeFolder(std::string_view path) {
  std::error_code ignored;
  fs::create_directories(path, ignored);
  return IsFolder(path);
}

bool MakeNewFolder(std::string_view path) {
  return !IsReadOnly(FolderPart(FullPath(path))) &&
         mkdir(std::string(path).c_str(), ACCESSPERMS) == 0;
}

bool RemoveEmptyFolder(std::string_view path) { return rmdir(std::string(path).c_str()) == 0; }

}  // namespace platform
