/*
 * Checks a token tree against the form of finished content and returns the first misfit. The
 * content token is checked recursively, then the exception groups that may come after it. Null
 * means a match throughout, so a condition that tests a call's result is true on failure.
 */
#include "model/analysis/token_grammar.h"

namespace varnolt {
namespace {

const TokenNode* MatchContentToken(const TokenNode& token) {
  if (token.IsPrimitive()) return nullptr;
  const TokenNode* first = token.FirstChild();
  if (!first) return &token;
  const TokenNode* second = first->NextSibling();
  // An occurrence indicator takes exactly one member, so a second one is itself the offender.
  if (token.IsOccurrence()) return second ? second : MatchContentToken(*first);
  if (token.Category() != NodeCategory::Connector || !second) return &token;
  for (const TokenNode* member : token.Children()) {
    if (const TokenNode* offender = MatchContentToken(*member)) return offender;
  }
  return nullptr;
}

const TokenNode* MatchExceptionGroup(const TokenNode& token, NodeKind kind) {
  if (token.Kind() != kind || !token.FirstChild()) return &token;
  for (const TokenNode* member : token.Children()) {
    if (member->Kind() != NodeKind::ElementRef) return member;
  }
  // Nothing may come after an inclusion group. After an exclusion group the caller looks at the
  // next sibling.
  return kind == NodeKind::Inclusion ? token.NextSibling() : nullptr;
}

// Exclusions, inclusions, or both in that order.
const TokenNode* MatchExceptions(const TokenNode& first) {
  if (MatchExceptionGroup(first, NodeKind::Exclusion)) {
    return MatchExceptionGroup(first, NodeKind::Inclusion) ? &first : nullptr;
  }
  const TokenNode* second = first.NextSibling();
  return second ? MatchExceptionGroup(*second, NodeKind::Inclusion) : nullptr;
}

}  // namespace

const TokenNode* MatchTokenProduction(const TokenNode& element) {
  const TokenNode* content = element.FirstChild();
  if (element.Kind() != NodeKind::ElementDef || !content) return &element;
  const TokenNode* rest = content->NextSibling();
  // Such content admits no exceptions, so anything after it is out of place.
  if (ExcludesElements(content->Kind())) return rest;
  if (content->Kind() != NodeKind::Any) {
    if (const TokenNode* offender = MatchContentToken(*content)) return offender;
  }
  return rest ? MatchExceptions(*rest) : nullptr;
}

}  // namespace varnolt
