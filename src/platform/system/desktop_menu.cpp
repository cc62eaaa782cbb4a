#include "platform/system/desktop_menu.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/system/command_text.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/open_file.h"

namespace platform {
namespace {

using Words = std::vector<std::string>;
using Escapes = std::initializer_list<std::pair<char, std::string_view>>;

std::string Escaped(std::string_view text, Escapes escapes) {
  std::string result;
  for (const char& c : text) {
    std::string_view written(&c, 1);
    for (const auto& [special, escape] : escapes) {
      if (c == special) written = escape;
    }
    result += written;
  }
  return result;
}

// Safe in a file name whatever the name holds, and different for different names.
std::string Identifier(std::string_view name) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string identifier;
  for (const unsigned char c : name) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      identifier += static_cast<char>(c);
    } else if (c >= 'A' && c <= 'Z') {
      identifier += static_cast<char>(c - 'A' + 'a');
    } else {
      identifier += {'_', kDigits[c / kDigits.size()], kDigits[c % kDigits.size()]};
    }
  }
  return identifier;
}

std::string GroupId(std::string_view group) { return "vtd-" + Identifier(group); }
std::string Category(std::string_view group) {
  return "X-" + Escaped(GroupId(group), {{'_', "-"}});
}
std::string ItemFolder() { return JoinPath(DataFolder(), "applications"); }

std::string MenuFile(std::string_view group) {
  return JoinPath(ConfigurationFolder(), "menus/applications-merged/" + GroupId(group) + ".menu");
}

std::string DirectoryFile(std::string_view group) {
  return JoinPath(DataFolder(), "desktop-directories/" + GroupId(group) + ".directory");
}

std::string ItemFile(std::string_view group, std::string_view item) {
  return JoinPath(ItemFolder(), GroupId(group) + '-' + Identifier(item) + ".desktop");
}

// The desktop watches these files, so it must never see half of one.
bool Publish(const std::string& path, std::string_view contents) {
  if (!MakeFolder(FolderPart(path))) return false;
  std::optional<PendingFile> file = PendingFile::Replacing(path);
  return file && file->Write(contents) && file->Commit({});
}

std::string Line(std::string_view key, std::string_view value) {
  return std::string(key) + '=' +
         Escaped(value, {{'\\', R"(\\)"}, {'\n', R"(\n)"}, {'\r', R"(\r)"}, {'\t', R"(\t)"}}) +
         '\n';
}

std::string EntryStart(std::string_view type, std::string_view name, std::string_view icon) {
  return "[Desktop Entry]\n" + Line("Type", type) + Line("Name", name) + Line("Icon", icon);
}

std::string ExecValue(Words words) {
  // Desktops look for the program before they undo "%%", and forbid "=" in its name. As the
  // argument of a program that merely runs it, it is safe from both.
  if (words.front().find_first_of("%=") != std::string::npos) {
    words.insert(words.begin(), {"nice", "-n", "0"});
  }
  std::string value;
  for (const std::string& word : words) {
    value += value.empty() ? "\"" : " \"";
    value += Escaped(
        word, {{'"', R"(\")"}, {'`', R"(\`)"}, {'$', R"(\$)"}, {'\\', R"(\\)"}, {'%', "%%"}});
    value += '"';
  }
  return value;
}

std::string MenuText(std::string_view group) {
  std::string text = R"(<!DOCTYPE Menu PUBLIC "-//freedesktop//DTD Menu 1.0//EN"
  "http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd">
<Menu>
  <Name>Applications</Name>
  <Menu>
)";
  text += "    <Name>" + GroupId(group) + "</Name>\n";
  text += "    <Directory>" + GroupId(group) + ".directory</Directory>\n";
  text += "    <Include><Category>" + Category(group) + "</Category></Include>\n";
  return text + "  </Menu>\n</Menu>\n";
}

bool DeleteGroup(std::string_view group) {
  if (!RemoveFile(MenuFile(group))) return false;
  bool removed = RemoveFile(DirectoryFile(group));
  for (const FileInfo& file : ListFolder(ItemFolder())) {
    if (!MatchesWildcard(file.name, GroupId(group) + "-*.desktop")) continue;
    removed = RemoveFile(JoinPath(ItemFolder(), file.name)) && removed;
  }
  return removed;
}

// A new date on the menu file makes the desktop read it again.
bool ReloadGroup(std::string_view group) {
  return utimensat(AT_FDCWD, MenuFile(group).c_str(), nullptr, 0) == 0;
}

}  // namespace

bool DesktopMenu::Execute(std::string_view command) {
  const std::optional<CommandCall> call = ParseCommand(command);
  if (!call || call->arguments.front().empty()) return false;
  const Words& arguments = call->arguments;
  const auto is = [&](std::string_view verb, std::size_t argumentCount) {
    return call->verb == verb && arguments.size() == argumentCount;
  };

  if (is("CreateGroup", 1) || is("CreateGroup", 2)) return CreateGroup(arguments[0]);
  if (is("DeleteGroup", 1)) return DeleteGroup(arguments[0]);
  if (is("ShowGroup", 2)) return ShowGroup(arguments[0]);
  if (is("ReloadGroup", 1)) return ReloadGroup(arguments[0]);
  if (is("AddItem", 2)) return AddItem(arguments[0], arguments[1], "");
  if (is("AddItem", 4)) return AddItem(arguments[0], arguments[1], arguments[2]);
  if (is("DeleteItem", 1) || is("ReplaceItem", 1)) {
    return RemoveFile(ItemFile(activeGroup_, arguments[0]));
  }
  if (!is("ExitProgman", 1)) return false;
  activeGroup_.clear();
  return true;
}

bool DesktopMenu::CreateGroup(const std::string& name) {
  const bool named = Publish(DirectoryFile(name), EntryStart("Directory", name, "folder"));
  const bool created = named && Publish(MenuFile(name), MenuText(name));
  // A folder without its menu file would stay behind as an empty group.
  if (named && !created) RemoveFile(DirectoryFile(name));
  activeGroup_ = created ? name : "";
  return created;
}

bool DesktopMenu::ShowGroup(const std::string& name) {
  if (!ReloadGroup(name)) return false;
  activeGroup_ = name;
  return true;
}

bool DesktopMenu::AddItem(std::string_view commandLine, const std::string& name,
                          std::string_view iconFile) {
  std::optional<Words> words = ParseCommandLine(commandLine);
  if (!words || name.empty() || !PathExists(MenuFile(activeGroup_))) return false;
  const bool opensDocument = words->front() == "notepad";
  if (opensDocument) words->front() = "xdg-open";
  if (iconFile.empty()) iconFile = opensDocument ? "text-x-generic" : "application-x-executable";
  return Publish(ItemFile(activeGroup_, name),
                 EntryStart("Application", name, iconFile) + Line("Exec", ExecValue(*words)) +
                     Line("Terminal", "false") + Line("Categories", Category(activeGroup_) + ';'));
}

}  // namespace platform
