/*
 * Works out from the bottom up which tokens can begin and end each part of a content model. Each
 * kind of group combines its members' sets in its own way; where one part can come right after
 * another, the last tokens of the former get the first tokens of the latter as followers. The
 * rival marks must be set beforehand, since they decide what enters the first sets.
 */
#include "model/analysis/token_sets.h"

#include <algorithm>
#include <iterator>

namespace varnolt {
namespace {

void AppendTokens(TokenList& to, const TokenList& from) {
  to.insert(to.end(), from.begin(), from.end());
}

bool ComesBefore(const TokenNode* a, const TokenNode* b) { return a->Number() < b->Number(); }

// Both lists must be in number order, and `from` must not be empty. 2, 5 and 7, 9 are simply
// joined; 2, 5 and 3, 5 need the union, which gives 2, 3, 5.
void MergeTokensByNumber(TokenList& to, const TokenList& from) {
  if (to.empty() || ComesBefore(to.back(), from.front())) return AppendTokens(to, from);
  TokenList merged;
  std::set_union(to.begin(), to.end(), from.begin(), from.end(), std::back_inserter(merged),
                 ComesBefore);
  to = std::move(merged);
}

void LetFollow(const TokenList& leaders, const TokenList& followers) {
  if (followers.empty()) return;
  for (TokenNode* leader : leaders) MergeTokensByNumber(leader->Follow(), followers);
}

void AddEnds(TokenSets& group, const TokenSets& member) {
  AppendTokens(group.first, member.first);
  AppendTokens(group.last, member.last);
}

TokenSets OccurrenceSets(TokenNode& indicator) {
  TokenSets sets = indicator.FirstChild() ? ComputeTokenSets(*indicator.FirstChild()) : TokenSets();
  // A part that can repeat may begin again right after it ends.
  if (indicator.Kind() != NodeKind::ZeroOrOne) LetFollow(sets.last, sets.first);
  if (indicator.Kind() != NodeKind::OneOrMore) sets.nullable = true;
  return sets;
}

TokenSets OrderedSets(TokenNode& group) {
  TokenSets sets{.nullable = true};
  for (TokenNode* token : group.Children()) {
    const TokenSets member = ComputeTokenSets(*token);
    LetFollow(sets.last, member.first);
    if (sets.nullable) AppendTokens(sets.first, member.first);
    // Must come after the linking above. In (a, b?, c) the last tokens are a and b when c is
    // reached, so c follows both, and then c alone is left.
    if (!member.nullable) sets.last.clear();
    AppendTokens(sets.last, member.last);
    sets.nullable = sets.nullable && member.nullable;
  }
  return sets;
}

TokenSets SelectionSets(TokenNode& group) {
  TokenSets sets;
  for (TokenNode* token : group.Children()) {
    const TokenSets member = ComputeTokenSets(*token);
    AddEnds(sets, member);
    sets.nullable = sets.nullable || member.nullable;
  }
  return sets;
}

enum class Followers { OptionalMembers, AllMembers };

TokenSets UnorderedSets(TokenNode& group, Followers followers) {
  TokenSets sets{.nullable = true};
  TokenList earlierFollowers;
  for (TokenNode* token : group.Children()) {
    const TokenSets member = ComputeTokenSets(*token);
    // Links this member to the earlier ones before its own first tokens join them, so that it is
    // not made to follow itself. In (a & b?), with OptionalMembers, b follows a but a is not
    // listed after b; AllMembers links both ways.
    LetFollow(member.last, earlierFollowers);
    if (member.nullable || followers == Followers::AllMembers) {
      LetFollow(sets.last, member.first);
      AppendTokens(earlierFollowers, member.first);
    }
    AddEnds(sets, member);
    sets.nullable = sets.nullable && member.nullable;
  }
  return sets;
}

}  // namespace

TokenSets ComputeTokenSets(TokenNode& token) {
  if (token.IsPrimitive()) {
    // A token without a rival still counts as an end, because tokens that have one may follow it.
    return {.first = token.HasRival() ? TokenList{&token} : TokenList(), .last = {&token}};
  }
  if (token.IsOccurrence()) return OccurrenceSets(token);
  if (!token.FirstChild()) return {};
  switch (token.Kind()) {
    case NodeKind::Ordered: return OrderedSets(token);
    case NodeKind::Selection: return SelectionSets(token);
    case NodeKind::Unordered: return UnorderedSets(token, Followers::OptionalMembers);
    case NodeKind::NamedGroupDef: return ComputeTokenSets(*token.FirstChild());
    default: return {};
  }
}

// Only the additions to the follow lists matter here; the sets are dropped.
void LinkUnorderedMembers(TokenNode& group) { UnorderedSets(group, Followers::AllMembers); }

}  // namespace varnolt
