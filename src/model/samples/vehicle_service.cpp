/*
 * Declares the vehicle service sample as data, with "j2008" as its root. Assembly builds the
 * attribute lists that begin with the same three attributes, and AttLists mixes these with lists
 * written out in full. VehicleServiceDeclaration fills in the definitions that have content and
 * then appends those that have only a name. Both orders show in the result: definitions and lists
 * are written to the stream as they stand here, and default list titles are numbered by position.
 */
#include "model/samples/sample_declarations.h"

namespace varnolt {
namespace {

using enum StreamCode;
using Names = AttributeDeclaration::Names;

// A part of a vehicle's configuration: its code and maker, followed by its own attributes.
AttListDeclaration Assembly(const std::string& element,
                            const std::vector<AttributeDeclaration>& own) {
  // These three attributes lead every list made here, so "component" ends up with five and
  // "engine" with eight. The names recur from list to list: "component" comes first and gives the
  // title "code", while for "brake" the title becomes "code (brake)".
  AttListDeclaration list = {{element},
                             {
                                 {"code", DeclaredNumber, DefaultRequired},
                                 {"supplier", DeclaredCdata, DefaultImplied},
                                 {"remarks", DeclaredCdata, DefaultImplied},
                             }};
  // Appending keeps the order of the caller's attributes, which is also the order in which they
  // are written to the stream.
  list.attributes.insert(list.attributes.end(), own.begin(), own.end());
  return list;
}

std::vector<AttListDeclaration> AttLists() {
  // The position sets the default title, from "j2008 - Attribute List-000" for "j2008" to 012 for
  // "suspension". It also decides which element gets the plain title of a repeated attribute:
  // "power" belongs to "engine", and "motor" gets "power (motor)". Moving a list can change both.
  return {
      {{"j2008"}, {{"mfrcode", DeclaredNmtoken, DefaultRequired}}},
      {{"vehicle"},
       {
           {"vehicleno", DeclaredNumber, DefaultRequired},
           {"year", DeclaredNumber, DefaultRequired},
           {"make", DeclaredCdata, DefaultRequired},
           {"model", DeclaredCdata, DefaultRequired},
           {"series", DeclaredCdata, DefaultImplied},
           {"trim", DeclaredCdata, DefaultImplied},
           {"plant", DeclaredNumber, DefaultImplied},
           {"firstvin", DeclaredCdata, DefaultImplied},
           {"lastvin", DeclaredCdata, DefaultImplied},
           {"wheelbase", DeclaredNumber, DefaultImplied},
           {"weight", DeclaredNumber, DefaultImplied},
           {"markets", DeclaredNames, DefaultImplied},
       }},
      Assembly("component", {{"partno", DeclaredNutoken, DefaultRequired},
                             {"fits", DeclaredNumbers, DefaultImplied}}),
      {{"servcatype"},
       {
           {"code", DeclaredNumber, DefaultRequired},
           {"system", DeclaredCdata, DefaultRequired},
           {"remarks", DeclaredCdata, DefaultImplied},
       }},
      {{"servcat"},
       {
           {"code", DeclaredNumber, DefaultRequired},
           {"subject", DeclaredCdata, DefaultRequired},
           {"interval", DeclaredNumber, DefaultImplied},
           {"remarks", DeclaredCdata, DefaultImplied},
       }},
      {{"sie"},
       {
           {"id", DeclaredId, DefaultRequired},
           {"subject", DeclaredCdata, DefaultRequired},
           {"issued", DeclaredCdata, DefaultImplied},
           {"revision", DeclaredNumber, DefaultImplied},
           {"replaces", DeclaredIdrefs, DefaultImplied},
           {"language", DeclaredName, "en"},
           {"status", Names{"current", "withdrawn"}, "current"},
       }},
      Assembly("brake", {{"front", Names{"frontdisc", "frontdrum"}, "frontdisc"},
                         {"rear", Names{"reardisc", "reardrum"}, "reardrum"},
                         {"antilock", Names{"fitted", "absent"}, DefaultImplied}}),
      Assembly("engine", {{"cylinders", DeclaredNumber, DefaultRequired},
                          {"capacity", DeclaredNumber, DefaultRequired},
                          {"fuel", Names{"gasoline", "diesel", "gas"}, "gasoline"},
                          {"intake", Names{"natural", "turbo", "blower"}, "natural"},
                          {"power", DeclaredNumber, DefaultImplied}}),
      Assembly("motor", {{"voltage", DeclaredNumber, DefaultRequired},
                         {"current", Names{"ac", "dc"}, DefaultRequired},
                         {"power", DeclaredNumber, DefaultImplied}}),
      Assembly("steering", {{"gear", Names{"rack", "ball"}, "rack"},
                            {"assist", Names{"manual", "powered"}, DefaultImplied},
                            {"side", Names{"left", "right"}, "left"}}),
      Assembly("trans", {{"control", Names{"manual", "auto"}, DefaultRequired},
                         {"speeds", DeclaredNumber, DefaultRequired},
                         {"drive", Names{"fwd", "rwd", "awd"}, DefaultImplied}}),
      Assembly("bodystyle", {{"style", Names{"sedan", "coupe", "wagon", "van"}, DefaultRequired},
                             {"doors", DeclaredNumber, DefaultImplied},
                             {"seats", DeclaredNumber, DefaultImplied}}),
      Assembly("suspension", {{"spring", Names{"coil", "leaf", "air"}, "coil"},
                              {"duty", Names{"normal", "heavy"}, "normal"},
                              {"height", DeclaredNumber, DefaultImplied}}),
  };
}

}  // namespace

ModelDeclaration VehicleServiceDeclaration() {
  // Not const, because more definitions are appended below. The content of "sie" is one string
  // made of two adjacent literals; the space that ends the first belongs to the ", " separator,
  // and without it the outer group would end after its second member. As it stands, the content
  // gives unordered groups of 4, 4 and 3 members inside an OrderedGroup of 3. "(%configrp |
  // servcatype | sie)+" gives three references, SelectionGroup 3 and then OneOrMore, which applies
  // to the whole group.
  ModelDeclaration model = {
      .name = "J2008 Subset",
      .root = "j2008",
      .definitions =
          {
              {"%configrp", "(brake | enginemotor | steering | trans | bodystyle | suspension)"},
              {"j2008", "(vehicle | component | %configrp | servcatype)"},
              {"vehicle", "(%configrp | servcatype | sie)+"},
              {"sie",
               "((intro? & visid? & descop? & comploc?), (bulletin? & diag? & maint? & repair?), "
               "(specs? & schematics? & tools?))"},
              {"sub", "#PCDATA -(sub | sup)"},
              {"servcatype", "servcat+"},
              {"component", "sie+"},
              {"enginemotor", "(engine | motor)"},
          },
      .attListTitle = "j2008 - Attribute List",
      .attLists = AttLists(),
  };
  // These 20 elements follow the 8 definitions above, which keeps the named group in front. Some
  // of them, such as "brake" and "servcat", still have attribute lists, as a list needs only the
  // element's name.
  for (const char* withoutContent :
       {"brake",   "engine", "motor", "steering",   "trans",   "bodystyle", "suspension",
        "servcat", "intro",  "visid", "descop",     "comploc", "bulletin",  "diag",
        "maint",   "repair", "specs", "schematics", "tools",   "sup"}) {
    // Only the name is given; content, title and description stay empty. The stream then holds no
    // content message for the element, and its name serves as its title.
    model.definitions.push_back({withoutContent});
  }
  return model;
}

}  // namespace varnolt
