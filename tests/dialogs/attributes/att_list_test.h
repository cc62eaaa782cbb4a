#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "dialogs/editing_test.h"
#include "resources/command.h"
#include "resources/dialogs/attributes.h"

namespace varnolt {

// The memorandum, whose `body` and `para` share the list that holds `security`.
class AttListTest : public EditingTest {
 protected:
  AttList* ListOf(std::string_view element) const {
    return Memo().FindDefinition(element)->AttList();
  }
  Attribute& Security() const { return *Memo().FindAttributeByTitle("Security Access Level"); }

  // Works the Edit Attribute List dialog of a definition, and presses Done if it is left open.
  void EditListOf(std::string_view element, const Script& script) {
    Select(element);
    driver.OnDialog([&](DialogDriver& dialog) {
      script(dialog);
      if (dialog.IsOpen()) dialog.Ok();
    });
    driver.Press(Ctrl('L'));
  }

  Attribute& Register(std::string_view name, std::string_view title) const {
    auto attribute = std::make_unique<Attribute>(name);
    attribute->SetTitle(title);
    attribute->SetDeclaredType(DeclaredValue::CData);
    attribute->SetDefaultType(AttributeDefault::Implied);
    return *Memo().RegisterAttribute(std::move(attribute));
  }

  AttList& NewList(std::string_view title, const StringList& elements,
                   const PtrList<Attribute>& attributes) const {
    AttList& list = *Memo().FindOrCreateAttList(title, AttListKind::Elements);
    for (const String& element : elements) Memo().AddElementToAttList(element, list);
    for (Attribute* attribute : attributes) Memo().AddAttributeToAttList(*attribute, list);
    return list;
  }
};

}  // namespace varnolt
