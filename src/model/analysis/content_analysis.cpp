/*
 * Finds faults in element content models, for one element or across a model. An element's content
 * is spelled out as a token tree, checked for structure if asked, and for ambiguity only when that
 * check finds nothing. The walk over a model leaves its resume point at the faulty element, so
 * repeated calls step from one fault to the next.
 */
#include "model/analysis/content_analysis.h"

#include "model/analysis/ambiguity.h"
#include "model/analysis/reference_path.h"
#include "model/analysis/token_grammar.h"
#include "model/model.h"

namespace varnolt {
namespace {

void ApplyOmitTagRule(ElementNode& element) { element.SetOmitTags(element.OmitTagFlags()); }

bool HasContentModel(const ElementNode& element) {
  const ModelNode* content = element.FirstChild();
  if (!content) return false;
  return content->NextSibling() || (content->Category() != NodeCategory::Terminal &&
                                    content->Category() != NodeCategory::DeclaredContent);
}

}  // namespace

ContentAnalysis::ContentAnalysis(ElementNode& element, bool checkStructure) : element_(element) {
  if (element.IsNamedGroup()) return;
  // The tree must come before any mark is cleared, because building it makes the nodes it covers
  // valid again.
  const auto tokens = BuildTokenTree(element);
  if (const TokenNode* offender = checkStructure ? MatchTokenProduction(*tokens) : nullptr) {
    syntaxErrorNode_ = offender->ModelNode();
    syntaxErrorNode_->SetValidMark(false);
  } else if (TokenNode* content = tokens->FirstChild()) {
    ambiguousNodes_ = FindAmbiguousNodes(*content);
  }
}

std::unique_ptr<ContentAnalysis> ValidateElement(ElementNode& element, bool checkStructure) {
  ApplyOmitTagRule(element);
  auto analysis = std::make_unique<ContentAnalysis>(element, checkStructure);
  return analysis->HasError() ? std::move(analysis) : nullptr;
}

std::unique_ptr<ContentAnalysis> ValidateModel(bool checkStructure, Model& model) {
  ElementNode* element = model.ValidationResumePoint();
  // Counting the elements ends the walk after one round: in a list A, B, C with the resume point
  // at B, the order is C, A, B.
  for (std::size_t left = model.Elements().size(); left > 0; --left) {
    ElementNode* next = element ? element->NextDefinition() : nullptr;
    element = next ? next : model.Elements().Head();
    if (!HasContentModel(*element)) {
      ApplyOmitTagRule(*element);
    } else if (auto analysis = ValidateElement(*element, checkStructure)) {
      analysis->SetPath(BuildOffendingPath(*element, model));
      model.SetValidationResumePoint(element);
      return analysis;
    }
  }
  model.SetValidationResumePoint(nullptr);
  return nullptr;
}

}  // namespace varnolt
