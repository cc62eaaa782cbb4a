#include "model/analysis/ambiguity.h"

#include <unordered_map>
#include <utility>

#include "model/analysis/token_sets.h"

namespace varnolt {
namespace {

// How many of some tokens match the same thing.
class SymbolCounts {
 public:
  explicit SymbolCounts(const TokenList& tokens) {
    for (const TokenNode* token : tokens) ++counts_[SymbolOf(*token)];
  }
  bool IsRepeated(const TokenNode& token) const { return counts_.at(SymbolOf(token)) > 1; }

 private:
  // Null stands for #PCDATA.
  static const ElementNode* SymbolOf(const TokenNode& token) { return token.ModelNode()->Target(); }

  std::unordered_map<const ElementNode*, int> counts_;
};

// Returns whether there are any.
bool MarkRivals(TokenNode& content) {
  TokenList tokens;
  for (TokenNode* token : content.Subtree()) {
    const bool hasSymbol = token->Kind() == NodeKind::PCData || token->ModelNode()->Target();
    if (token->IsPrimitive() && hasSymbol) tokens.push_back(token);
  }
  const SymbolCounts counts(tokens);
  bool any = false;
  for (TokenNode* token : tokens) {
    token->SetHasRival(counts.IsRepeated(*token));
    any = any || token->HasRival();
  }
  return any;
}

// The checks return whether their lists held an ambiguous node, new or known.
class AmbiguitySearch {
 public:
  PtrList<ModelNode> Run(TokenNode& content) && {
    FindDuplicateTokens(ComputeTokenSets(content).first);
    CheckFollowSets(content);
    CheckUnorderedGroups(content);
    return std::move(ambiguous_);
  }

 private:
  bool FindDuplicateTokens(const TokenList& tokens) {
    const SymbolCounts counts(tokens);
    bool found = false;
    for (const TokenNode* token : tokens) {
      ModelNode* node = token->ModelNode();
      if (node->ValidMark() && counts.IsRepeated(*token)) {
        node->SetValidMark(false);
        ambiguous_.Append(node);
      }
      found = found || !node->ValidMark();
    }
    return found;
  }

  // Leaves the follow lists empty.
  bool CheckFollowSets(TokenNode& top) {
    bool found = false;
    TokenList previous;
    for (TokenNode* token : top.Subtree()) {
      // The members of a selection mostly share one list.
      TokenList follow = std::exchange(token->Follow(), {});
      if (follow.empty() || follow == previous) continue;
      found = FindDuplicateTokens(follow) || found;
      previous = std::move(follow);
    }
    return found;
  }

  // Stops at the first group with a finding.
  void CheckUnorderedGroups(TokenNode& content) {
    for (TokenNode* token : content.Subtree()) {
      if (token->Kind() != NodeKind::Unordered) continue;
      LinkUnorderedMembers(*token);
      if (CheckFollowSets(*token)) return;
    }
  }

  PtrList<ModelNode> ambiguous_;
};

}  // namespace

PtrList<ModelNode> FindAmbiguousNodes(TokenNode& content) {
  return MarkRivals(content) ? AmbiguitySearch().Run(content) : PtrList<ModelNode>();
}

}  // namespace varnolt
