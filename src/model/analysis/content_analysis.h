#pragma once

#include <memory>
#include <utility>

#include "model/foundation/ptr_list.h"
#include "model/tree/element_node.h"

namespace varnolt {

class Model;

// The verdict on one element's content model: whether it is ambiguous in the SGML sense and, on
// request, whether its structure is finished. The nodes at fault lose their valid mark; the rest
// of the content gets it back.
class ContentAnalysis {
 public:
  // A named group is only analysed as a part of the elements that use it.
  ContentAnalysis(ElementNode& element, bool checkStructure);

  ElementNode& Element() const { return element_; }
  bool HasError() const { return syntaxErrorNode_ || !ambiguousNodes_.IsEmpty(); }
  // When the structure check fails, no ambiguity is looked for.
  ModelNode* SyntaxErrorNode() const { return syntaxErrorNode_; }
  // Element references and #PCDATA nodes, in the order in which they were found.
  const PtrList<ModelNode>& AmbiguousNodes() const { return ambiguousNodes_; }

  // Where the element is used, as BuildOffendingPath gives it. Only ValidateModel sets it.
  PtrList<ModelNode> CopyPath() const { return path_; }
  void SetPath(PtrList<ModelNode> path) { path_ = std::move(path); }

 private:
  ElementNode& element_;
  ModelNode* syntaxErrorNode_ = nullptr;
  PtrList<ModelNode> ambiguousNodes_;
  PtrList<ModelNode> path_;
};

// Both give null when all is well, and apply the omitted-tag rule anew to the elements they pass.
std::unique_ptr<ContentAnalysis> ValidateElement(ElementNode& element, bool checkStructure);
// Stops at the first faulty element. The next call goes on behind it, and wraps round.
std::unique_ptr<ContentAnalysis> ValidateModel(bool checkStructure, Model& model);

}  // namespace varnolt
