#pragma once

#include <string_view>

namespace varnolt {

enum class PictureId {
  None = 0,

  // Icons beside the radio buttons of dialogs.
  OneOrMoreIcon = 170,
  ZeroOrMoreIcon = 171,
  ZeroOrOneIcon = 172,
  OrderedIcon = 173,
  UnorderedIcon = 174,
  SelectionIcon = 175,
  PcdataIcon = 176,
  OneIcon = 179,
  RcdataIcon = 180,
  CdataIcon = 181,
  EmptyIcon = 182,
  AnyIcon = 183,

  TreeWindowIcon = 184,
  ReportWindowIcon = 185,

  // The shelf's glyphs, 16 pixels square and drawn to look right at any whole multiple.
  One = 801,
  ZeroOrOne = 802,
  OneOrMore = 803,
  ZeroOrMore = 804,
  OrderedVertical = 805,
  SelectionVertical = 806,
  UnorderedVertical = 807,
  Element = 808,
  NamedGroup = 809,
  Pcdata = 810,
  Inclusion = 811,
  Exclusion = 812,
  OrderedHorizontal = 813,
  SelectionHorizontal = 814,
  UnorderedHorizontal = 815,
  TrashCan = 818,
  Rcdata = 840,
  Cdata = 841,
  Any = 842,
  Empty = 843,

  ArrowLeft = 830,
  ArrowRight = 831,
  ArrowLeftDisabled = 832,
  ArrowRightDisabled = 833,
  ArrowUp = 834,
  ArrowDown = 835,
  ArrowUpDisabled = 836,
  ArrowDownDisabled = 837,

  Splash = 838,
  Background = 839,
  ProgramIcon = 9012,
};

enum class CursorId {
  None = 0,
  BusyFirst = 100,  // Every number up to BusyLast is a frame of the busy animation.
  BusyLast = 118,
  NoDrop = 150,
  DropLeft = 151,
  DropRight = 152,
  DropAbove = 153,
  DropBelow = 154,
  DropHere = 157,
  Zoom = 160,
};

// A cursor's picture, 32 pixels square, and the pixel of it that points.
struct CursorPicture {
  std::string_view svg;
  int hotX = 0;
  int hotY = 0;
};

// The SVG text of a picture, which also gives its size. It lasts as long as the program, and is
// empty for an id without a picture.
std::string_view PictureSvg(PictureId id);
CursorPicture CursorOf(CursorId id);

// A frame of the busy animation, counted from 0. The last is followed by the first.
CursorId BusyCursor(int frame);

}  // namespace varnolt
