/*
 * Keeps a definition's data in step with the table that indexes it: a new name or title rekeys the
 * table's indexes, and losing the last child drops its cached run of filled definitions. Outside a
 * table those steps are skipped.
 */
#include "model/tree/element_node.h"

#include "model/tree/definition_table.h"

namespace varnolt {
namespace {

OmitTags defaultOmissions = kOmitEndTag;

}  // namespace

OmitTags DefaultOmissions() { return defaultOmissions; }

void SetDefaultOmissions(OmitTags flags) { defaultOmissions = flags; }

ElementNode::ElementNode(std::string_view name, NodeKind kind)
    : ModelNode(kind), name_(name), title_(WithoutGroupPrefix(name)) {}

void ElementNode::SetName(String name) {
  // Runs before the assignment, as the index entry is still filed under the old text.
  if (table_) table_->names_.Rekey(name_, name, this);
  name_ = std::move(name);
}

void ElementNode::SetTitle(String title) {
  if (table_) table_->titles_.Rekey(title_, title, this);
  title_ = std::move(title);
}

void ElementNode::SetOmitTags(OmitTags flags) {
  const bool needsStartTag = (HasContent() && ExcludesElements(FirstChild()->Kind())) ||
                             (AttList() && AttList()->HasRequired());
  // Flags of 3 with EMPTY content become 1: only the end tag may be left out.
  omitTags_ = needsStartTag ? flags & ~kOmitStartTag : flags;
}

std::unique_ptr<ModelNode> ElementNode::Clone() const {
  auto copy = std::make_unique<ElementNode>(name_, Kind());
  copy->description_ = description_;
  copy->omitTags_ = omitTags_;
  copy->mark_ = mark_;
  return copy;
}

void ElementNode::OnLastChildRemoved() {
  if (table_) table_->filledThrough_ = nullptr;
}

}  // namespace varnolt
