/*
 * Builds a model of any size by arithmetic alone, so that equal counts give equal models.
 * ContentFor works out the children of each index, and MakeLargeModel defines the elements in that
 * order. The journal is suspended meanwhile and the modified flag cleared last, so the building
 * leaves no trace of an edit.
 */
#include "support/model/large_model.h"

#include "model/foundation/format.h"
#include "support/model/model_notation.h"

namespace varnolt {
namespace {

constexpr int kBranches = 3;
constexpr int kDeclarationInterval = 10;

String ElementName(int index) { return Format("e%d", index); }

String ContentFor(int index, int elementCount) {
  StringList tokens;
  for (int branch = 0; branch < kBranches; ++branch) {
    // Numbers the tree level by level: e0 holds e1 to e3, e1 holds e4 to e6. With 6 elements e6 is
    // missing, and e1 reads "(e4?, e5+)".
    const int child = index * kBranches + 1 + branch;
    if (child < elementCount) tokens.push_back(ElementName(child) + "?+*"[branch]);
  }
  return tokens.empty() ? "(#PCDATA)" : "(" + Join(tokens, ", ") + ")";
}

}  // namespace

std::unique_ptr<Model> MakeLargeModel(int elementCount) {
  auto model = std::make_unique<Model>();
  model->Journal().SuspendAndClear();
  model->SetName("Large");
  for (int index = 0; index < elementCount; ++index) {
    const String name = ElementName(index);
    const String content = ContentFor(index, elementCount);
    if (index % kDeclarationInterval == 0) {
      // The doubled percent sign gives one: index 10 makes the group "%e10.content".
      const String group = Format("%%%s.content", name);
      Define(*model, group, content);
      Define(*model, name, "(" + group + ")");
      AttList& list = *model->FindOrCreateAttList("", AttListKind::Elements);
      auto attribute = std::make_unique<Attribute>(name + ".id");
      attribute->SetDeclaredType(DeclaredValue::Id);
      attribute->SetDefaultType(AttributeDefault::Implied);
      model->AddAttributeToAttList(std::move(attribute), list);
      model->AddElementToAttList(name, list);
    } else {
      Define(*model, name, content);
    }
  }
  model->SetRoot(ElementName(0));
  model->Journal().Resume();
  model->SetModified(false);
  return model;
}

}  // namespace varnolt
