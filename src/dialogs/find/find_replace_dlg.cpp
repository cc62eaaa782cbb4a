/*
 * Drives a ReferenceFinder from a dialog that stays open over the view. Init takes both names and
 * the scope from the selection, then creates the finder, which every later command and End rely
 * on. Command checks the texts that a button needs before it acts, and the sought definition is
 * looked up afresh for each command. Replace All repeats the single replacement while the dialog
 * is disabled.
 */
#include "dialogs/find/find_replace_dlg.h"

#include <algorithm>

#include "dialogs/common/refusal.h"
#include "dialogs/elements/names.h"
#include "model/foundation/valid_name.h"
#include "platform/gui/application.h"
#include "views/app_services.h"

namespace varnolt {
namespace {

using namespace find_item;

constexpr int kCornerGap = 32;

void ReportNotFound(StringId message) {
  TheApp().SetStatus(message, false);
  platform::Beep();
}

}  // namespace

bool IsValidFindName(std::string_view text) {
  // The search starts at 1, so a prefix is accepted in front and nowhere else. For an empty text
  // the start lies past the end, which simply finds nothing.
  if (text.find(kNamedGroupPrefix, 1) != std::string_view::npos) return false;
  // The "%" does for the first letter.
  return IsValidName(IsNamedGroupName(text) ? String("a") + text.substr(1) : String(text));
}

void FindReplaceDlg::Init() {
  const ViewNode* selection = SkipOccurrenceItem(view_.SelectedNode());
  // Read before the finder exists, since its constructor selects an item of its own when nothing
  // is selected. Without a definition the fields keep their initial values.
  if (const ElementNode* definition = selection ? selection->ModelNode()->Definition() : nullptr) {
    find_.Set(WithoutGroupPrefix(definition->Name()));
    replace_.Set(find_.Text());
    scope_.Set(static_cast<int>(definition->Category()));
  }
  finder_.emplace(view_);
  MoveAside();
}

// To the corner that is farthest from the view's middle, where each find will show.
void FindReplaceDlg::MoveAside() {
  using platform::TranslatePoint;
  const platform::Window frame = platform::TaskWindow();
  const platform::Size size = platform::GetClientRect(GetWindow()).GetSize();
  const platform::Rect room = platform::GetDocumentArea().Inset(kCornerGap, kCornerGap);
  const platform::Point find =
      TranslatePoint(view_.GetWindow(), frame, ToPlatform(view_.GetClientRect().Center()));

  // All in the frame's coordinates. In a room from 32 to 968, a middle at 300 has 268 on its left
  // and 668 on its right, so the dialog goes right; if it is 400 wide, its left edge lands at 568.
  const bool toLeft = find.x - room.left > room.right - find.x;
  const bool toTop = find.y - room.top > room.bottom - find.y;
  // The outer max brings the 0 up to the room's edge, and keeps the top left corner in the room
  // when the dialog is larger than the room.
  const platform::Point corner{std::max(toLeft ? 0 : room.right - size.width, room.left),
                               std::max(toTop ? 0 : room.bottom - size.height, room.top)};
  const platform::Point place = TranslatePoint(frame, platform::ScreenWindow(), corner);
  platform::MoveWindow(GetWindow(), platform::Rect::At(place, size));
}

// The close box still works while the dialog is disabled, and would stop Replace All halfway.
void FindReplaceDlg::OnClose() {
  if (!replacingAll_) DataDlgWin::OnClose();
}

void FindReplaceDlg::Command(int id) {
  switch (id) {
    case kFindNext:
      if (CheckFindText()) FindNext();
      break;
    case kReplace:
      if (CheckReplaceText()) Replace();
      break;
    case kReplaceThenFind:
      // Both texts are checked before anything changes, and a refused replacement does not move
      // on, so the node concerned stays in sight.
      if (CheckFindText() && CheckReplaceText() && Replace()) FindNext();
      break;
    case kReplaceAll:
      if (CheckFindText() && CheckReplaceText()) ReplaceAll();
      break;
    default: break;
  }
}

void FindReplaceDlg::End(EndCode code) {
  if (code == EndCode::Cancel) finder_->RestoreView();
}

bool FindReplaceDlg::CheckFindText() {
  return IsValidFindName(find_.Text()) || Refuse(StringId::InvalidNameToFind);
}

bool FindReplaceDlg::CheckReplaceText() {
  return IsValidFindName(replace_.Text()) || Refuse(StringId::InvalidNameToReplace);
}

const ElementNode* FindReplaceDlg::SoughtDefinition() const {
  const ElementNode* definition = view_.Model().FindDefinition(FullName(Scope(), find_.Text()));
  // An unknown name and one of the other category both give null, which the finder answers with
  // "not found".
  return definition && definition->Category() == Scope() ? definition : nullptr;
}

void FindReplaceDlg::FindNext() {
  if (!finder_->FindNext(SoughtDefinition())) ReportNotFound(StringId::NoNextOccurrence);
}

bool FindReplaceDlg::CanReplaceCurrent() const {
  // Judges the node and not its name: Replace acts on the current reference even if the text to
  // find says something else.
  const ModelNode* reference = finder_->CurrentReference();
  return reference && reference->Category() == Scope() &&
         !IsNodeLocked(GetReadOnlyState(reference));
}

bool FindReplaceDlg::Replace() {
  return CanReplaceCurrent() ? ReplaceCurrent() : Refuse(StringId::ReadOnlyNodesIgnored);
}

bool FindReplaceDlg::ReplaceCurrent() {
  const String name = FullName(Scope(), replace_.Text());
  // IsValidFindName lets a letter stand in for the prefix, so a bare prefix can get this far and
  // is stopped here.
  const bool named = !WithoutGroupPrefix(name).empty();
  return (named && finder_->ReplaceCurrent(name)) || Refuse(StringId::InvalidReplacement);
}

void FindReplaceDlg::ReplaceAll() {
  const ElementNode* definition = SoughtDefinition();
  const ModelNode* current = finder_->CurrentReference();
  const bool atOne = current && current->Target() == definition;
  // FindNext never answers with the node it starts from, so a lone occurrence that is already
  // current would be missed without atOne. With three occurrences and the second current, the work
  // starts at the third and normally reaches the second last.
  if (!finder_->FindNext(definition) && !atOne) {
    return ReportNotFound(StringId::NoOccurrenceToReplace);
  }
  // Taken before Disable, so that the same control can get the focus back.
  const platform::Window focus = platform::GetFocusedControl(GetWindow());
  Disable();
  replacingAll_ = true;
  ReplaceFromHere(definition);
  replacingAll_ = false;
  Enable();
  platform::SetFrontWindow(focus);
}

// A name that differs only in case may mean the same definition, so each reference gets one visit.
void FindReplaceDlg::ReplaceFromHere(const ElementNode* definition) {
  ReferenceFinder::NodeSet visited;
  bool skipped = false;
  bool failed = false;
  do {
    // Noted before the replacement, which can make another node the current one. ReplaceAll has
    // made sure that the first round stands at an occurrence.
    visited.insert(finder_->CurrentReference());
    if (CanReplaceCurrent()) {
      failed = !ReplaceCurrent();
    } else {
      skipped = true;
    }
    // The user's input waits, so that no window closes under the search.
    platform::ProcessEvents(platform::UserInput::Wait);
  } while (!failed && !HasEnded() && finder_->FindNext(definition, visited));

  // A failure needs no message here, as ReplaceCurrent has reported it.
  if (skipped) {
    TheApp().SetStatus(StringId::ReadOnlyNodesIgnored, true);
  } else if (!failed) {
    TheApp().SetStatus(StringId::ReplaceComplete, false);
  }
}

}  // namespace varnolt
