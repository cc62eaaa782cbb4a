#pragma once

#include "model/analysis/token_node.h"

namespace varnolt {

// How a part of a content model can begin and end.
//
// Only a token with a rival can be ambiguous, so `first` and the follow lists leave out all the
// others. That keeps a wide group under "*" from costing the square of its width.
struct TokenSets {
  bool nullable = false;  // it may match nothing at all
  TokenList first;
  TokenList last;
};

// Also adds to the follow lists of the tokens below `token`. What is not finished (a generic
// group, or anything left empty) counts as something unknown that must occur.
TokenSets ComputeTokenSets(TokenNode& token);

// Lets every member of an "&" group follow every other. ComputeTokenSets lets only the optional
// ones follow, since only they compete with what comes after the group.
void LinkUnorderedMembers(TokenNode& group);

}  // namespace varnolt
