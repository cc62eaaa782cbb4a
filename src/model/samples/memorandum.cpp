/*
 * Declares the memorandum sample as plain data: a tree that runs from "memo" through its header
 * and body down to elements that hold only text. Contents refer to definitions by name, so a
 * definition may be used before its own entry, as "header" is by "memo".
 */
#include "model/samples/sample_declarations.h"

namespace varnolt {

ModelDeclaration MemorandumDeclaration() {
  // Becomes three NameMember messages, a NameGroup of 3, then the default value "unclass" with a
  // count of 1.
  const AttributeDeclaration security = {
      .name = "security",
      .declaredValue = AttributeDeclaration::Names{"top", "class", "unclass"},
      .defaultValue = "unclass",
      .title = "Security Access Level",
      .description = "The security level for access to an object.",
  };
  // The header's content is written from the inside out: to, ZeroOrMore, from, UnorderedGroup 2,
  // date, ZeroOrOne, subject, keyword, OneOrMore, SelectionGroup 2, OrderedGroup 3. The only
  // attribute list has its own title, so attListTitle can stay empty.
  return {
      .name = "Company Memorandum",
      .root = "memo",
      .summary = {"A standard company memo structure.",
                  "Other structures may also be available for specific memo requirements."},
      .definitions =
          {
              {"%dateprt", "(year, month, day)", "Date Parts", "Standard parts of any date field."},
              {"memo", "(header, body)", "Company Memo",
               "The high level structure of a memorandum."},
              {"subject", "para", "Subject of Memorandum", "The subject of a document"},
              {"header", "((to* & from), date?, (subject | keyword+))", "Company Memo Header",
               "Standard header without special features."},
              {"keyword", "#PCDATA", "Search Keyword", "Used for search or indexing purposes."},
              {"from", "#PCDATA", "Author of Memorandum", "Who has authored the document"},
              {"to", "#PCDATA", "Addressee of Memorandum", "To whom the document is targetted."},
              {"day", "#PCDATA", "Day", "A Gregorian day value."},
              {"month", "#PCDATA", "Month", "A Gregorian month value."},
              {"year", "#PCDATA", "Year", "A Gregorian year value."},
              {"date", "%dateprt", "Date (Standard)", "The date a document was authored."},
              {"body", "para+", "Body (Standard)", "The main body content of a document."},
              {"para", "#PCDATA", "Paragraph (Standard)",
               "A typical paragraph without explicit structure."},
          },
      .attLists = {{{"body", "para"}, {security}, "Security Attributes"}},
  };
}

}  // namespace varnolt
