/*
 * Turns picture and cursor ids into SVG text from a table compiled into the program. Names are
 * looked up during compilation, so at run time an id costs a switch and no search. The busy
 * cursors differ: their texts are made from one drawing at the first request and then kept, since
 * callers get views into them. BusyCursor picks the id of a frame, and CursorOf gives the picture
 * for it.
 */
#include "resources/pictures.h"

#include <array>
#include <string>

namespace varnolt {
namespace {

struct PictureFile {
  std::string_view name;
  std::string_view svg;
};

constexpr PictureFile kFiles[] = {
#include "pictures.inc"
};

// Evaluated by the compiler, so that a misspelt name stops the build.
consteval std::string_view File(std::string_view name) {
  // The loop needs no end test because it runs in the compiler: a step past the last entry is not
  // a constant expression and is rejected. At run time the same loop would need a bound.
  const PictureFile* file = kFiles;
  while (file->name != name) ++file;
  return file->svg;
}

// The 32 pixels run from 0 to 31, so the middle lies between 15 and 16.
constexpr int kCursorCentre = 15;
constexpr int kZoomLensCentre = 12;
constexpr int kFirstBusyFrame = static_cast<int>(CursorId::BusyFirst);
// Both ends count: 118 - 100 + 1 = 19 frames.
constexpr int kBusyFrames = static_cast<int>(CursorId::BusyLast) - kFirstBusyFrame + 1;

// The busy animation is one picture whose wheel makes a full turn over the frames.
std::array<std::string, kBusyFrames> MakeBusyFrames() {
  constexpr std::string_view kUnturned = "rotate(0)";
  constexpr int kFullTurn = 360;
  std::array<std::string, kBusyFrames> frames;
  for (int i = 0; i < kBusyFrames; ++i) {
    // Each frame starts from a fresh copy, as the text to replace is gone after the first turn.
    // The drawing must contain rotate(0), or replace throws std::out_of_range. Multiplying before
    // dividing keeps the rounding from adding up: frame 18 turns by 18 * 360 / 19 = 341 degrees,
    // where 18 steps of 360 / 19 = 18 would reach only 324.
    std::string svg(File("cursor_busy"));
    frames[i] = svg.replace(svg.find(kUnturned), kUnturned.size(),
                            "rotate(" + std::to_string(i * kFullTurn / kBusyFrames) + ")");
  }
  return frames;
}

std::string_view BusyFrame(CursorId id) {
  static const auto kFrames = MakeBusyFrames();
  const int frame = static_cast<int>(id) - kFirstBusyFrame;
  // CursorOf passes on any id it has no case for, so the range is checked: None gives 0 - 100 =
  // -100 and gets an empty view.
  return frame >= 0 && frame < kBusyFrames ? kFrames[frame] : std::string_view();
}

CursorPicture Centred(std::string_view svg) { return {svg, kCursorCentre, kCursorCentre}; }

}  // namespace

std::string_view PictureSvg(PictureId id) {
  using enum PictureId;
  // A shelf glyph and its dialog icon share one drawing; the ordered, selection and unordered
  // icons take the horizontal one.
  switch (id) {
    case None: break;
    case One:
    case OneIcon: return File("one");
    case ZeroOrOne:
    case ZeroOrOneIcon: return File("zero_or_one");
    case OneOrMore:
    case OneOrMoreIcon: return File("one_or_more");
    case ZeroOrMore:
    case ZeroOrMoreIcon: return File("zero_or_more");
    case OrderedHorizontal:
    case OrderedIcon: return File("ordered_horizontal");
    case SelectionHorizontal:
    case SelectionIcon: return File("selection_horizontal");
    case UnorderedHorizontal:
    case UnorderedIcon: return File("unordered_horizontal");
    case OrderedVertical: return File("ordered_vertical");
    case SelectionVertical: return File("selection_vertical");
    case UnorderedVertical: return File("unordered_vertical");
    case Element: return File("element");
    case NamedGroup: return File("named_group");
    case Inclusion: return File("inclusion");
    case Exclusion: return File("exclusion");
    case Pcdata:
    case PcdataIcon: return File("pcdata");
    case Rcdata:
    case RcdataIcon: return File("rcdata");
    case Cdata:
    case CdataIcon: return File("cdata");
    case Any:
    case AnyIcon: return File("any");
    case Empty:
    case EmptyIcon: return File("empty");
    case TrashCan: return File("trash_can");
    case ArrowLeft: return File("arrow_left");
    case ArrowRight: return File("arrow_right");
    case ArrowUp: return File("arrow_up");
    case ArrowDown: return File("arrow_down");
    case ArrowLeftDisabled: return File("arrow_left_disabled");
    case ArrowRightDisabled: return File("arrow_right_disabled");
    case ArrowUpDisabled: return File("arrow_up_disabled");
    case ArrowDownDisabled: return File("arrow_down_disabled");
    case TreeWindowIcon: return File("icon_tree");
    case ReportWindowIcon: return File("icon_report");
    case ProgramIcon: return File("icon_program");
    case Splash: return File("splash");
    case Background: return File("background");
  }
  return {};
}

CursorPicture CursorOf(CursorId id) {
  switch (id) {
    case CursorId::NoDrop: return Centred(File("cursor_no_drop"));
    case CursorId::DropLeft: return Centred(File("cursor_drop_left"));
    case CursorId::DropRight: return Centred(File("cursor_drop_right"));
    case CursorId::DropAbove: return Centred(File("cursor_drop_above"));
    case CursorId::DropBelow: return Centred(File("cursor_drop_below"));
    case CursorId::DropHere: return Centred(File("cursor_drop_here"));
    case CursorId::Zoom: return {File("cursor_zoom"), kZoomLensCentre, kZoomLensCentre};
    default: return Centred(BusyFrame(id));
  }
}

CursorId BusyCursor(int frame) {
  constexpr int kFirst = static_cast<int>(CursorId::BusyFirst);
  constexpr int kFrames = static_cast<int>(CursorId::BusyLast) - kFirst + 1;
  // Frame 40 gives 100 + 40 % 19 = 102. The count must not be negative: -1 would give 99, an id
  // below the first frame.
  return static_cast<CursorId>(kFirst + frame % kFrames);
}

}  // namespace varnolt
