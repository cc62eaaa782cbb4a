#include "resources/strings.h"

namespace varnolt {

// A switch, so that the compiler catches an id without a text and two ids of one number.
// NOLINTBEGIN(bugprone-branch-clone)
std::string_view ResourceText(StringId id) {
  using enum StringId;
  switch (id) {
    case None: break;

    case DefaultAttListTitle: return " - Attribute List";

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
    case AttributeEntity: return "Substitution";
    case AttributeEntities: return "List of Substitutions";
    case AttributeId: return "Identifier Value";
    case AttributeIdRef: return "Identifier Ref";
    case AttributeIdRefs: return "List of Identifier Refs";
    case AttributeNotation: return "Data Type";
    case AttributeNameGroup: return "Group of Names";
    case AttributeFixed: return "FIXED";
    case AttributeRequired: return "REQUIRED";
    case AttributeImplied: return "IMPLIED";
    case AttributeCurrent: return "CURRENT";
    case AttributeConRef: return "CONREF";
  }
  return "Error loading resource string";
}
// NOLINTEND(bugprone-branch-clone)

}  // namespace varnolt
