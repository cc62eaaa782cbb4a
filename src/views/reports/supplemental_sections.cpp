/*
 * Builds the report sections on data types, insertions and substitutions, each sorted and cut to
 * the range of the options. A builder names its columns, writes one row group for each entry and
 * closes it with Align. Since the writer only counts along, the Put calls have to follow the order
 * of the columns, with a pair of name and title taking two. The entity sections share one
 * selection and differ in the predicate they hand it.
 */
#include "views/reports/section_writer.h"

namespace varnolt {
namespace {

constexpr ColumnTexts kSubstitutionType{StringId::TypeHeading, StringId::SubstitutionTypeWidth};

template <typename Predicate>
std::vector<Entity*> EntitiesThat(const ReportSource& source, Predicate belongs) {
  std::vector<Entity*> entities = SortedInRange(source.options, source.model.Entities());
  // Erasing keeps the order of what stays, so the result needs no second sort.
  std::erase_if(entities, [&](const Entity* entity) { return !belongs(*entity); });
  return entities;
}

StringId TypeText(const Entity& entity) {
  switch (entity.Type()) {
    case EntityType::ExternalCData:
    case EntityType::LocalCData: return StringId::NonParsedTextCell;
    case EntityType::ExternalSData:
    case EntityType::LocalSData: return StringId::SystemSpecificDataCell;
    case EntityType::ExternalNData: return StringId::NonSgmlDataCell;
    case EntityType::ExternalSubDoc: return StringId::SubDocumentCell;
    case EntityType::LocalPi: return StringId::ProcessingInstructionCell;
    // Takes in the types without a case of their own; BuildLocalSubstitutions turns on wrapping
    // for exactly these.
    default: return StringId::ReplacementTextCell;
  }
}

ReportTable BuildLocalSubstitutions(const ReportSource& source) {
  SectionWriter writer(source, ResourceText(StringId::LocalSubstitutionsSection),
                       {kNameAndTitle,
                        {StringId::ScopeHeading, StringId::ScopeWidth},
                        kSubstitutionType,
                        {StringId::ValueHeading, StringId::ValueWidth}});
  for (const Entity* entity : EntitiesThat(source, std::mem_fn(&Entity::IsLocal))) {
    const StringId type = TypeText(*entity);
    writer.Put(entity);
    writer.Put(entity->IsParameter() ? StringId::LocalModelCell : StringId::LocalInstanceCell);
    writer.Put(type);
    // The mode belongs to the column and not to the text, so it is set anew for each entity, on or
    // off, and before the Put that moves on to the next column.
    writer.AlwaysWrap(type == StringId::ReplacementTextCell).Put(entity->LocalValue()).Align();
  }
  return writer.Finish();
}

ReportTable BuildExternalSubstitutions(const ReportSource& source) {
  SectionWriter writer(source, ResourceText(StringId::ExternalSubstitutionsSection),
                       {kNameAndTitle,
                        kSubstitutionType,
                        {StringId::SystemIdHeading, StringId::SystemIdWidth},
                        {StringId::PublicIdHeading, StringId::PublicIdWidth},
                        {StringId::DataTypeHeading, StringId::DataTypeWidth}});
  const auto belongs = [](const Entity& entity) {
    // Parameter entities have a place only in the local section, so an external one is listed in
    // neither substitution section.
    return !entity.IsLocal() && !entity.IsParameter();
  };
  for (const Entity* entity : EntitiesThat(source, belongs)) {
    writer.Put(entity).Put(TypeText(*entity)).Put(entity->SystemId()).Put(entity->PublicId());
    // Without a data type the cell stays empty; Align brings this column level with the others
    // again before the next entity.
    if (entity->DataType()) writer.Put(entity->DataType()->Name());
    writer.Align();
  }
  return writer.Finish();
}

}  // namespace

ReportTable BuildDataTypeReport(const ReportSource& source) {
  // Name and title are columns 0 and 1, the two identifiers 2 and 3.
  constexpr int kAttributesColumn = 4;
  SectionWriter writer(source, ResourceText(StringId::DataTypesSection),
                       {kNameAndTitle,
                        {StringId::SystemIdentifierHeading, StringId::DataTypeSystemIdWidth},
                        {StringId::PublicIdentifierHeading, StringId::DataTypePublicIdWidth},
                        {StringId::AttributesReport, StringId::AttributesWidth}});
  for (const DataType* dataType : SortedInRange(source.options, source.model.DataTypes())) {
    writer.Put(dataType).Put(dataType->SystemId()).Put(dataType->PublicId());
    for (const Attribute* attribute : SortedAttributes(source.options, *dataType)) {
      // Each Put moves one column on, so every attribute has to go back to stack below the one
      // before.
      writer.From(kAttributesColumn).Put(attribute->Name());
    }
    writer.Align();
  }
  return writer.Finish();
}

ReportTable BuildInsertionReport(const ReportSource& source) {
  SectionWriter writer(source, ResourceText(StringId::InsertionsSection),
                       {kNameAndTitle,
                        {StringId::SystemIdentifierHeading, StringId::InsertionSystemIdWidth},
                        {StringId::PublicIdentifierHeading, StringId::InsertionPublicIdWidth}});
  for (const Entity* entity : EntitiesThat(source, std::mem_fn(&Entity::IsInsertion))) {
    writer.Put(entity).Put(entity->SystemId()).Put(entity->PublicId()).Align();
  }
  return writer.Finish();
}

ReportTable BuildSubstitutionReport(const ReportSource& source, SubstitutionScope scope) {
  return scope == SubstitutionScope::Local ? BuildLocalSubstitutions(source)
                                           : BuildExternalSubstitutions(source);
}

}  // namespace varnolt
