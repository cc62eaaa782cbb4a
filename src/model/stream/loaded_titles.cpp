#include "model/stream/loaded_titles.h"

#include "model/declarations/declaration_index.h"
#include "model/model.h"

namespace varnolt {
namespace {

String FreeNumberedTitle(const DefinitionTable& table, const String& stem) {
  for (int number = kFirstTitleNumber;; ++number) {
    String title = WithTitleNumber(stem, number);
    if (!table.FindByTitle(title, false)) return title;
  }
}

}  // namespace

LoadedTitles::LoadedTitles(Model& model) : model_(model) {
  for (const DefinitionTable* table : {&model.Elements(), &model.NamedGroupTable()}) {
    for (const ElementNode* definition : *table) titled_.insert(definition);
  }
}

void LoadedTitles::Give(ElementNode& definition, const String& title) {
  if (title.IsEmpty()) return;
  const DefinitionTable& table =
      definition.IsNamedGroup() ? model_.NamedGroupTable() : model_.Elements();

  while (definition.Title() != title) {
    ElementNode* holder = table.FindByTitle(title, false);
    if (!holder || holder == &definition) {
      definition.SetTitle(title);
    } else if (titled_.contains(holder)) {
      return;
    } else {
      holder->SetTitle(FreeNumberedTitle(table, holder->Title()));
    }
  }
  titled_.insert(&definition);
}

}  // namespace varnolt
