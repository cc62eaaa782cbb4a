#include "views/reports/section_writer.h"

namespace varnolt {
namespace {

constexpr ColumnTexts kType{StringId::TypeHeading, StringId::AttributeTypeWidth};
constexpr ColumnTexts kValues{StringId::AllowableValuesHeading, StringId::AllowableValuesWidth};
constexpr ColumnTexts kDefault{StringId::DefaultHeading, StringId::DefaultWidth};
constexpr int kAttributeColumns = 5;
constexpr int kElementColumns = 2;
constexpr int kLastColumn = kAttributeColumns + kElementColumns - 1;

struct ListedAttribute {
  const Attribute* attribute;
  const AttList* list;
};

// Attributes of one name come in the order of their titles, so that each title makes one run.
std::vector<ListedAttribute> ListedAttributes(const ReportSource& source) {
  std::vector<ListedAttribute> entries;
  for (const AttList* list : source.model.ElementAttLists()) {
    for (const Attribute* attribute : list->Attributes()) entries.push_back({attribute, list});
  }
  const auto byTitle = Sorted({.sortByName = false}, entries, &ListedAttribute::attribute);
  return SortedInRange(source.options, byTitle, &ListedAttribute::attribute);
}

void PutAttribute(SectionWriter& writer, const Attribute& attribute) {
  const DeclaredValue type = attribute.DeclaredType();
  const bool isGroup = type == DeclaredValue::Notation || type == DeclaredValue::NameGroup;
  const String defaults = JoinWithCommas(attribute.DefaultValues());
  writer.Put(&attribute).Put(AttributeTypeNameId(attribute));
  writer.Put(isGroup ? JoinWithCommas(attribute.AllowableValues()) : String());
  writer.Put(defaults.IsEmpty() ? LoadResourceString(AttributeDefaultNameId(attribute)) : defaults);
}

void AppendElements(const AttList& list, std::vector<const ElementNode*>& elements) {
  for (const ElementNode* element : list.Elements()) elements.push_back(element);
}

SectionWriter AttributeWriter(const ReportSource& source, AttributeLayout layout) {
  if (layout == AttributeLayout::Listing) {
    return {source,
            SectionWriter::TitleBy(StringId::AttributeListingBy, source.options),
            {kNameAndTitle, kType, kValues, kDefault}};
  }
  SectionWriter writer(source,
                       SectionWriter::TitleBy(StringId::AttributeCrossReferenceBy, source.options),
                       {kNameAndTitle, kType, kValues, kDefault, kNameAndTitle});
  writer.AddGroup(StringId::AttributeHeading, 0, kAttributeColumns - 1);
  writer.AddGroup(StringId::UsedInElementHeading, kAttributeColumns, kLastColumn);
  return writer;
}

}  // namespace

ReportTable BuildAttributeReport(const ReportSource& source, AttributeLayout layout) {
  SectionWriter writer = AttributeWriter(source, layout);
  const std::vector<ListedAttribute> entries = ListedAttributes(source);
  for (auto entry = entries.begin(); entry != entries.end();) {
    const Attribute& attribute = *entry->attribute;
    PutAttribute(writer, attribute);

    // An attribute that several lists hold is written once, with the elements of them all.
    std::vector<const ElementNode*> users;
    for (; entry != entries.end() && entry->attribute->Title() == attribute.Title(); ++entry) {
      if (layout == AttributeLayout::CrossReference) AppendElements(*entry->list, users);
    }
    for (const ElementNode* user : Sorted(source.options, users)) {
      writer.From(kAttributeColumns).Put(user).Align();
    }
    writer.Align();
  }
  return writer.Finish();
}

ReportTable BuildElementAttributeReport(const ReportSource& source) {
  SectionWriter writer(source, SectionWriter::TitleBy(StringId::ElementAttributeBy, source.options),
                       {kNameAndTitle, kNameAndTitle, kType, kValues, kDefault});
  writer.AddGroup(StringId::ElementKind, 0, kElementColumns - 1);
  writer.AddGroup(StringId::AttributeHeading, kElementColumns, kLastColumn);

  std::vector<const ElementNode*> elements;
  for (const AttList* list : source.model.ElementAttLists()) AppendElements(*list, elements);
  for (const ElementNode* element : SortedInRange(source.options, elements)) {
    writer.Put(element);
    for (const Attribute* attribute : SortedAttributes(source.options, *element)) {
      PutAttribute(writer.From(kElementColumns), *attribute);
      writer.Align();
    }
    writer.Align();
  }
  return writer.Finish();
}

}  // namespace varnolt
