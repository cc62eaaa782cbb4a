/*
 * Lets tests decide what the database offers. Offer and OfferAttribute fill plain lists, which
 * Declarations and Attributes return in the order of the calls. The fetch methods find the name
 * for a title and create or reuse a bare declaration in the caller's model. Definitions are never
 * found and saving always reports failure.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "views/database.h"

namespace varnolt {

// A database that holds the declarations it was offered, by name and title alone, and nothing else.
class FakeDatabase : public Database {
 public:
  void Offer(DeclarationKind kind, std::string_view name, std::string_view title) {
    entries_[kind].push_back({name, title});
  }
  void OfferAttribute(std::string_view name, std::string_view title) {
    attributes_.push_back({name, title});
  }

  std::vector<Entry> Definitions(NodeCategory /*category*/) const override { return {}; }
  bool FetchDefinition(std::string_view /*name*/, Model& /*into*/) const override { return false; }
  bool SaveModel(const Model& /*model*/) override { return false; }

  std::vector<Entry> Declarations(DeclarationKind kind) const override {
    // A kind that was never offered gives an empty list; at is used because the subscript operator
    // would insert and is not available in a const method.
    return entries_.contains(kind) ? entries_.at(kind) : std::vector<Entry>();
  }
  Entity* FetchInsertion(std::string_view title, Model& into) const override {
    // Insertions and substitutions are both entities, and the flag alone tells the model which is
    // meant.
    return Titled(into.FindOrCreateEntity(NameOf(DeclarationKind::Insertions, title), true), title);
  }
  Entity* FetchSubstitution(std::string_view title, Model& into) const override {
    return Titled(into.FindOrCreateEntity(NameOf(DeclarationKind::Substitutions, title), false),
                  title);
  }
  DataType* FetchDataType(std::string_view title, Model& into) const override {
    return Titled(into.FindOrCreateDataType(NameOf(DeclarationKind::DataTypes, title)), title);
  }

  std::vector<Entry> Attributes() const override { return attributes_; }
  Attribute* FetchAttribute(std::string_view title, Model& into) const override {
    // The title must have been offered before, since the entry found is used straight away.
    const auto entry = std::ranges::find(attributes_, String(title), &Entry::title);
    auto attribute = std::make_unique<Attribute>(entry->name);
    attribute->SetTitle(title);
    // The attribute passes to the model, so the local pointer is empty from here on.
    return into.RegisterAttribute(std::move(attribute));
  }

 private:
  String NameOf(DeclarationKind kind, std::string_view title) const {
    for (const Entry& entry : Declarations(kind)) {
      // If a title was offered twice, the first name wins. An unknown title gives an empty name.
      if (entry.title == title) return entry.name;
    }
    return {};
  }

  template <typename T>
  static T* Titled(T* declaration, std::string_view title) {
    // Also replaces the title of a declaration the model already had. The pointer must not be
    // null.
    declaration->SetTitle(title);
    return declaration;
  }

  std::map<DeclarationKind, std::vector<Entry>> entries_;
  std::vector<Entry> attributes_;
};

}  // namespace varnolt
