/*
 * Names the pages and the controls on them by number, for the code that lays pages out and the
 * code that handles their events. Control ids need to differ only within one page.
 */
#pragma once

#include <optional>

#include "platform/gui/dialog_template.h"

namespace vtdsetup {

enum class PageId {
  None = 0,
  Skeleton = 1,  // the four buttons that a new page starts from
  RunNow = 200,
  Destination = 203,
  Confirm = 204,
  Group = 205,
  GroupFailed = 206,
  Welcome = 207,
  ConfirmRemoval = 215,
  RemovalComplete = 216,
  Help = 1979,
  InvalidPath = 1980,
  NoSuchDrive = 1981,
  AskToCreate = 1982,
  NotWritable = 1983,
  CannotCreate = 1984,
  Copying = 1985,
  DestinationError = 1986,
  SourceError = 1987,
  InsertDisk = 1988,
  NoSuchDirectory = 1989,
  Removing = 1990,
};

namespace control {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kExit = 10;
inline constexpr int kHelp = 11;
// Ten ids from here, 100 to 109, belong to ChoiceDialog.
inline constexpr int kFirstChoice = 100;
inline constexpr int kFirstEntry = 200;
// The path field is also the first entry field, 200.
inline constexpr int kPath = kFirstEntry;
inline constexpr int kBar = 250;
inline constexpr int kMessage = 251;
inline constexpr int kFailedFile = 252;
// Shares 253 with kSourceFile, which is on the Copying page and not on InsertDisk.
inline constexpr int kDiskLabel = 253;
inline constexpr int kSourceFile = 253;
inline constexpr int kDestinationFile = 254;
}  // namespace control

// Nothing for an id that has no page.
std::optional<platform::DialogTemplate> PageTemplate(PageId id);

}  // namespace vtdsetup
