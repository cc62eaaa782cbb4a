/*
 * Maps a text id to its English words with one switch. Every return is a string literal, so the
 * view lasts as long as the program and a null follows its characters. Many entries are not whole
 * sentences but pieces to be joined with a name or filled with a number, so their outer spaces,
 * tabs and % marks matter to the code that uses them. An id that reaches no case with a text gets
 * a fixed error text.
 */
#include "resources/strings.h"

namespace varnolt {

// A switch, so that the compiler catches an id without a text and two ids of one number.
// NOLINTBEGIN(bugprone-branch-clone)
std::string_view ResourceText(StringId id) {
  using enum StringId;
  // A default label here would silence the compiler's warning about an enumerator with no case.
  switch (id) {
    case None: break;
    case Untitled: return "Untitled";
    case IniFileName: return "VARNOLT.INI";

    // Starts with a space, so it can be put straight after a name.
    case OpenSuffix: return " is";
    case UndefinedLabel: return "Undefined";
    // CDATA and RCDATA are shown by a single sign, while PCDATA, EMPTY and ANY are spelt out, so a
    // label cannot be taken for the keyword of its content type.
    case CDataLabel: return "A";
    case PCDataLabel: return "PCDATA";
    case EmptyLabel: return "EMPTY";
    case RCDataLabel: return "&";
    case AnyLabel: return "ANY";
    // The same signs as in an SGML element declaration, where -(...) lists exclusions and +(...)
    // lists inclusions.
    case ExclusionLabel: return "-";
    case InclusionLabel: return "+";
    case EllipsisLabel: return " . . . ";
    case InitValuesSection: return "InitValues";
    case TreeSpacingKey: return "TreeSpacing";
    case BackgroundColor: return "Background";
    case ConnectorsColor: return "Connectors";
    case TextColor: return "Text";
    case SelectedTextColor: return "Selected Text";
    case BoxTopColor: return "Box Top";
    case BoxBottomColor: return "Box Bottom";
    case ExpandedFillColor: return "Expanded Fill";
    case ExpandableFillColor: return "Expandable Fill";
    case SelectedFillColor: return "Selected Fill";
    case TerminalFillColor: return "Terminal Fill";
    case ReadOnlyFillColor: return "Read Only Fill";

    case NewRootName: return "VTDoc";
    case RedefinitionsIgnored: return "Redefinition(s) ignored.";
    case AttemptedRedefinitionIgnored: return "Attempted redefinition ignored.";
    case InvalidNameToFind: return "Invalid name to find.";
    case InvalidNameToReplace: return "Invalid name to replace.";
    case InvalidReplacement: return "Invalid replacement attempted.";
    case NoNextOccurrence: return "No occurrences found.";
    case NoOccurrenceToReplace: return "No occurrences found.";
    case ReplaceComplete: return "Replace operation complete.";
    case DatabaseButton: return "Database";
    case ReadOnlyNodesIgnored: return "Read-only node(s) ignored.";
    case ReadOnlyNode: return "Invalid operation on Read-only node.";
    case ReadOnlySuffix: return "Read-only";
    // This opening ends in a space and CannotResolveInsertionEnd is just the full stop, so a name
    // fits between them: with DtdInsertionName the line reads "Cannot resolve Insertion: (dtd)."
    case CannotResolveInsertion: return "Cannot resolve Insertion: ";
    case CannotResolveInsertionEnd: return ".";
    case UnknownInsertionName: return "(unknown name)";
    case DtdInsertionName: return "(dtd)";

    // These five labels keep the H and the Enter of the Choose item in menus.cpp, and the three
    // after them keep the E and the Ctrl+Enter of EditElement, so a label can be exchanged without
    // a change of keys.
    case ChooseConnectorItem: return "C&hoose Connector...\tEnter";
    case ChooseElementItem: return "C&hoose Element...\tEnter";
    case ChooseNamedGroupItem: return "C&hoose Named Group...\tEnter";
    case ChooseTerminalItem: return "C&hoose Terminal...\tEnter";
    case ChooseItem: return "C&hoose...\tEnter";
    case EditElementItem: return "&Element...\tCtrl+Enter";
    case EditNamedGroupItem: return "Nam&ed Group...\tCtrl+Enter";
    case EditDefinitionItem: return "&Element/Named Group...\tCtrl+Enter";

    case ChildOfPopulated: return "Cannot insert as child of populated object.";
    case PopulatedAsParent: return "Cannot insert populated object as parent.";
    case ExceptionAsParent: return "Cannot insert parent of exception.";
    case ElementAsParent: return "Cannot insert parent of element.";
    case NamedGroupAsParent: return "Cannot insert parent named group.";
    case MoveIntoItself: return "Cannot move an object into itself.";
    case UnnamedRoot: return "Cannot insert unnamed object as root.";
    case ParentOfRoot: return "Cannot insert parent of root.";
    case DuplicateRoots: return "Cannot insert duplicate roots.";
    case NamedGroupsCannotNest: return "Named groups cannot nest.";
    case OnlyElementsInExceptions: return "Only elements can be inserted into exceptions.";
    case OccurrenceHasOneChild: return "Occurrences can have only one child.";
    case OccurrenceInOccurrence: return "Occurrences cannot have occurrence children.";
    case TerminalInOccurrence: return "Cannot insert terminal into occurrence.";
    case NamedGroupHasOneChild: return "Named groups can have only one child.";
    // Taken together, these four messages and ContentBeforeExceptions below describe one order for
    // the parts of an element: content, then exclusions, then inclusions, as in an SGML
    // declaration.
    case ExclusionsAfterContent: return "Exclusions must occur after content.";
    case ExclusionsBeforeInclusions: return "Exclusions must occur before inclusions.";
    case InclusionsAfterContent: return "Inclusions must occur after content.";
    case InclusionsAfterExclusions: return "Inclusions must occur after exclusions.";
    case OneContentModel: return "Elements can have only one content model.";
    case OneSetOfInclusions: return "Elements can have only one set of inclusions.";
    case OneSetOfExclusions: return "Elements can have only one set of exclusions.";
    case DeclaredContentWithExceptions:
      return "Elements with defined content cannot have exceptions.";
    case ContentBeforeExceptions: return "Content must occur before exceptions.";
    case DeclaredContentOutsideElement: return "Defined content can be placed only in elements.";
    case ExceptionOutsideElement: return "Exceptions can be placed only in elements.";
    case TerminalWithChildren: return "Terminals cannot have children.";
    case DeclaredContentWithChildren: return "Defined content cannot have children.";
    case InsertIntoContracted: return "Cannot insert into contracted element.";
    case RootWithOccurrence: return "Roots cannot have occurrences";
    case TerminalWithOccurrence: return "Terminals cannot have occurrences";
    case DeclaredContentWithOccurrence: return "Defined content cannot have an occurrence";
    case ExceptionWithOccurrence: return "Exceptions cannot have occurrences";
    case OccurrenceInException: return "Objects in exceptions cannot have occurrences";
    case BaseName: return "VARNOLT";
    case ModelHasErrors: return "File contains errors/warnings.";
    case ModelRead: return "Model read successfully.";
    case NoModelAvailable: return "No Model available";
    case SelectAnElement: return "Select an Element";

    // Goes after a name: with "para" it makes "para - Attribute List".
    case DefaultAttListTitle: return " - Attribute List";
    case CannotRegisterWindowClass: return "INTERNAL ERROR:\nCan't register Window Class!";
    case CopiedToClipboard: return "Copied onto the clipboard";
    case ClipboardNotOpened: return "Error opening clipboard.";
    case CannotAllocateMemory: return "Cannot allocate memory.";
    case ClipboardPutFailed: return "Error putting data onto clipboard.";
    case CannotShowDialog: return "Can't show dialog.";
    // The %s takes one string: with "para" the text is "Element Name [para] already exists."
    // ElementTitleExists needs one in the same way.
    case ElementNameExists: return "Element Name [%s] already exists.";
    case ElementTitleExists: return "Element Title [%s] already exists.";
    case ElementNameRequired: return "Element Name required";
    case TreeTooLarge: return "Tree too large for display.";
    case SyntaxErrorInElement: return " Syntax Error in element: ";
    case AmbiguousOccurrences:
      // Fits between a list and an element name, so it opens with a comma and ends in a space: "a,
      // b" and "p" give "a, b,... - ambiguous occurrences in the content model of element: p".
      return ",... - ambiguous occurrences in the content model of element: ";
    case ModelButton: return "Model";
    case ElementsCaption: return "Elements";
    case MinimumAboveMaximum: return "Minimum size must not be greater than maximum";
    case SelectionIsNoElement: return " Selected Node is not an Element ";
    case NoContentModel: return " No Content Model for the Selected Element ";
    case SelectAnObject: return "An object must be selected.";
    case SpecifyPasteDirection:
      return "Please specify direction to paste. (see EDIT menu for options)";
    case TerminalIsFixed: return "This terminal cannot be modified.";
    case NamedGroupsCaption: return "Named Groups";
    case ElementKind: return "Element";
    case NamedGroupKind: return "Named Group";
    case DeleteCopies: return "There are %d copies of this object.  Delete them all?";
    case DeleteRegularCopies:
      // Needs two integers in this order: first the regular copies, then those that cannot be
      // modified. The compiler joins the two literals, and the space after "Delete" keeps the
      // words apart.
      return "There are %d regular copies of this object, and %d that cannot be modified.  Delete "
             "all regular copies?";
    case ClipboardGetFailed: return "Error retrieving data from the clipboard.";
    case ClipboardDataInvalid: return "The data on the clipboard is invalid.";
    case ClipboardTreeInvalid: return "The tree on the clipboard is invalid.";
    case TreeTooBigToClip: return "Tree is too big to clip.";
    case UnableToClip: return "Error in model -- unable to clip.";
    case ElementSummary: return "Element Summary";
    case AttListSummary: return "Attribute List Summary";
    case AttributeSummary: return "Attribute Summary";
    case DataTypeSummary: return "Data Type Summary";
    case InsertionSummary: return "Insertion Summary";
    case SubstitutionSummary: return "Substitution Summary";
    case MessageHistory: return "Message History";

    // Both I/O texts end in a space, so that a name can follow directly.
    case ErrorReadingFrom: return "I/O Error reading from ";
    case ErrorWritingTo: return "I/O Error writing to ";

    // One space, not an empty text.
    case AttributeBlank: return " ";
    case AttributeCData: return "Character Data";
    case AttributeName: return "Name";
    case AttributeNames: return "List of Names";
    case AttributeNameToken: return "Name Token";
    case AttributeNameTokens: return "List of Name Tokens";
    case AttributeNumber: return "Number";
    case AttributeNumbers: return "List of Numbers";
    case AttributeNumberToken: return "Number Token";
    case AttributeNumberTokens: return "List of Number Tokens";
    // The words differ from SGML's own: an entity is called a substitution and a notation a data
    // type, in line with the Substitutions and Data Types items of the Edit menu.
    case AttributeEntity: return "Substitution";
    case AttributeEntities: return "List of Substitutions";
    case AttributeId: return "Identifier Value";
    case AttributeIdRef: return "Identifier Ref";
    case AttributeIdRefs: return "List of Identifier Refs";
    case AttributeNotation: return "Data Type";
    case AttributeNameGroup: return "Group of Names";
    // SGML writes these five keywords with a # in front, as in #REQUIRED; the sign is not part of
    // the text.
    case AttributeFixed: return "FIXED";
    case AttributeRequired: return "REQUIRED";
    case AttributeImplied: return "IMPLIED";
    case AttributeCurrent: return "CURRENT";
    case AttributeConRef: return "CONREF";
    case CheckPrinter: return "Check printer connection.";
    case NegativeMargin: return "Negative margin setting not allowed.";
    case MarginTooLarge: return "Margin setting too large.";
    case NoSuchElement: return "The element name entered does not exist.";
    // Keeps its %d although it speaks of one copy, so it takes the same argument as DeleteCopies.
    case DeleteOneCopy: return "There is %d copy of this object.  Delete it?";
    case DeleteOneRegularCopy:
      return "There is %d regular copy of this object, and %d that cannot be modified.  Delete the "
             "regular copy?";
    // The only text here with a character outside ASCII. In UTF-8 that sign takes two bytes, so
    // the 13 characters make 14 bytes.
    case AppTitle: return "VARNOLT® DEMO";
    // Has no dot, and neither has BaseName, so code that joins the two into a file name must add
    // one.
    case HelpExtension: return "HLP";
  }
  // Reached by None and by a number outside the enum. The result is never empty, so a caller
  // cannot use empty() to test for a missing text.
  return "Error loading resource string";
}
// NOLINTEND(bugprone-branch-clone)

}  // namespace varnolt
