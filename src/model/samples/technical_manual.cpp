/*
 * Declares the technical manual sample as data: its definitions, and attribute lists put together
 * from shared pieces. Small helpers supply the attributes that recur, and DivisionAttributes joins
 * a long common set with what a single element adds. AttLists collects the lists in the order in
 * which they are numbered and titled, and TechnicalManualDeclaration sets them beside the
 * definitions. The result is built anew on each call and shares no state.
 */
#include "model/samples/sample_declarations.h"

namespace varnolt {
namespace {

using enum StreamCode;
using Attributes = std::vector<AttributeDeclaration>;
using Names = AttributeDeclaration::Names;

AttributeDeclaration Security() { return {"security", Names{"u", "c", "s"}, "u"}; }
AttributeDeclaration Id() { return {"id", DeclaredId, DefaultImplied}; }

// What every large division of a manual declares, followed by its own attributes.
Attributes DivisionAttributes(const Attributes& own = {}) {
  // The type of each initializer picks the variant's alternative. A code such as DeclaredCdata is
  // written as a message of its own, while a quoted default such as "1" for "columns" is a value,
  // written as DefaultValue with a count.
  Attributes attributes = {
      Id(),
      {"label", DeclaredCdata, DefaultImplied},
      {"shorttitle", DeclaredCdata, DefaultImplied},
      {"seealso", DeclaredIdrefs, DefaultImplied},
      {"status", Names{"new", "changed", "unchanged", "deleted"}, "unchanged"},
      {"revision", DeclaredNutoken, DefaultImplied},
      {"revdate", DeclaredCdata, DefaultImplied},
      {"revreason", DeclaredCdata, DefaultImplied},
      {"author", DeclaredCdata, DefaultImplied},
      {"approver", DeclaredCdata, DefaultImplied},
      {"language", DeclaredName, "en"},
      {"audience", Names{"operator", "maintainer", "depot"}, DefaultImplied},
      {"skill", DeclaredNumber, DefaultImplied},
      {"equipment", DeclaredNmtokens, DefaultImplied},
      {"partnos", DeclaredNutokens, DefaultImplied},
      {"serials", DeclaredNumbers, DefaultImplied},
      {"hazard", Names{"none", "caution", "warning"}, "none"},
      {"keywords", DeclaredNames, DefaultImplied},
      {"source", DeclaredEntity, DefaultImplied},
      {"startpage", Names{"recto", "verso", "next"}, "recto"},
      {"columns", DeclaredNumber, "1"},
      {"intoc", Names{"listed", "unlisted"}, "listed"},
      {"release", DeclaredCdata, DefaultImplied},
      {"handling", DeclaredNmtokens, DefaultImplied},
      Security(),
  };
  // The element's own attributes go behind the 25 common ones, so "volume" has 25, "chapter" 26
  // and "appendix" 27.
  attributes.insert(attributes.end(), own.begin(), own.end());
  return attributes;
}

std::vector<AttListDeclaration> AttLists() {
  // Declared once because "chapter" and "appendix" both add it. The first use is titled
  // "numbering", the second "numbering (appendix)".
  const AttributeDeclaration numbering = {"numbering", Names{"arabic", "roman", "alpha"}, "arabic"};
  // None of these lists has a title, so their order decides the numbers: "doc" gets "38784c -
  // Attribute List-000" and "chapter", the seventh, ends in 006. A list inserted in the middle
  // renumbers those behind it.
  return {
      {{"doc"},
       {
           {"service", Names{"AF", "NAVY", "ARMY", "MC", "DLA", "CG"}, DefaultRequired},
           {"docid", DeclaredCdata, DefaultRequired},
           {"docstat", Names{"revision", "change", "prelim", "draft", "formal"}, "prelim"},
           {"mantype", Names{"standard", "card", "decal"}, "standard"},
           Security(),
       }},
      {{"volume"}, DivisionAttributes()},
      {{"docpart"}, DivisionAttributes()},
      {{"front"}, {Security()}},
      {{"body"}, {Security()}},
      {{"rear"}, {Security()}},
      {{"chapter"}, DivisionAttributes({numbering})},
      {{"ddchapter"},
       {
           Id(),
           {"variant", DeclaredCdata, DefaultRequired},
           {"basis", DeclaredIdref, DefaultImplied},
           Security(),
       }},
      {{"ftnote"}, {Id(), {"mark", Names{"number", "symbol"}, "number"}, Security()}},
      {{"appendix"},
       DivisionAttributes({numbering, {"role", Names{"binding", "informative"}, "informative"}})},
      {{"glossary"}, {Id(), Security()}},
      {{"index"}, {Id(), Security()}},
      {{"foldsect"}, {Security()}},
      {{"pgbrk"},
       {{"page", DeclaredCdata, DefaultImplied}, {"side", Names{"left", "right"}, DefaultImplied}}},
      {{"brk"}, {{"kind", Names{"line", "column"}, "line"}}},
  };
}

}  // namespace

ModelDeclaration TechnicalManualDeclaration() {
  // The named groups come first, as ModelDeclaration asks. "(chapter, chapter+, ddchapter?)"
  // requires at least two chapters, because the first is a member of its own and the second may
  // repeat. The inclusion of "doc" stands outside its outer parentheses, so it is written after
  // the content as two IncludedElement messages and Inclusion 2. Entries with only a name, such as
  // "brk", get no content messages but are still written as definitions.
  return {
      .name = "38784c Subset",
      .root = "doc",
      .definitions =
          {
              {"%bodyele", "(chapter, chapter+, ddchapter?)"},
              {"%rr", "(appendix*, glossary?, index?, foldsect?)"},
              {"doc", "((volume, volume+) | (front, body, rear?)) +(pgbrk | brk)"},
              {"volume", "((docpart, docpart+) | (front, body, rear?))"},
              {"rear", "%rr"},
              {"body", "%bodyele +(ftnote)"},
              {"brk"},
              {"pgbrk"},
              {"foldsect"},
              {"index"},
              {"glossary"},
              {"appendix"},
              {"ftnote"},
              {"ddchapter"},
              {"chapter"},
              {"front"},
              {"docpart"},
          },
      .attListTitle = "38784c - Attribute List",
      .attLists = AttLists(),
  };
}

}  // namespace varnolt
