/*
 * Gives every command a fixed number, shared by whatever sends it and whatever carries it out.
 * Each value is written out, so a new entry cannot shift those after it, and the gaps leave room
 * for more. The numbers mostly rise in blocks, but they are not dense enough to serve as an index.
 */
#pragma once

namespace varnolt {

// The tags that menu items and accelerators send.
enum class Command {
  New = 2005,
  Open = 2010,
  Save = 2015,
  SaveAs = 2020,
  OpenModel = 2025,
  SaveModel = 2030,
  SaveModelAs = 2035,
  DatabaseSetup = 2040,
  CloseWindow = 2045,
  Import = 2050,
  Export = 2055,
  Print = 2065,
  Reports = 2069,
  PrintSetup = 2091,
  Exit = 2095,

  Undo = 2105,
  Redo = 2106,
  Cut = 2110,
  Copy = 2115,
  Paste = 2119,  // only an accelerator
  PasteRight = 2120,
  PasteLeft = 2121,
  PasteUp = 2122,
  PasteDown = 2123,
  InsertRight = 2125,
  InsertLeft = 2130,
  InsertUp = 2135,
  InsertDown = 2140,
  Choose = 2150,
  Remove = 2155,
  Delete = 2157,
  FindReplace = 2160,
  EditModel = 2165,
  EditElement = 2170,
  AttributeList = 2175,
  Substitutions = 2176,
  DataTypes = 2177,
  Insertions = 2178,

  OpenAnotherViewPort = 2204,
  ZoomIn = 2205,
  ZoomToFullView = 2206,  // no menu item
  FullView = 2207,
  FitSubtree = 2208,
  TrackSelected = 2210,
  HorizontalTree = 2215,
  VerticalTree = 2216,
  Expand = 2220,
  ExpandAll = 2221,
  Contract = 2222,
  ShowPath = 2225,
  HideStructure = 2226,

  ValidateModel = 2260,
  ValidateElement = 2261,
  PopulateUndefined = 2321,
  OccurrenceOne = 2340,
  OccurrenceZeroOrOne = 2341,
  OccurrenceOneOrMore = 2342,
  OccurrenceZeroOrMore = 2343,
  // This block has holes, such as 2353, so an object kind cannot be worked out by counting from
  // the first.
  ObjectElement = 2350,
  ObjectNamedGroup = 2351,
  ObjectOrdered = 2352,
  ObjectUnordered = 2354,
  ObjectSelection = 2355,
  ObjectInclusion = 2360,
  ObjectExclusion = 2361,
  ObjectTerminal = 2365,
  Preferences = 2405,

  About = 2535,
  Reserved = 2605,    // has an accelerator and no handler
  TreeColors = 2615,  // no menu item

  HelpCurrent = 32701,
  HelpContents = 32702,
  HelpKeyboard = 32703,
  HelpCommands = 32704,
  HelpProcedures = 32705,
  HelpUsingHelp = 32706,

  // The platform layer carries these out itself.
  WindowTile = 32769,
  // The window commands lie above 32767 and do not fit a signed 16-bit integer; a narrower type
  // would turn them negative.
  WindowOverlap = 32770,
  WindowArrangeIcons = 32771,
};

}  // namespace varnolt
