#pragma once

#include <string>

#include "monkey/dice.h"

// What a monkey types.
namespace varnolt {

class Model;

// What a field that now holds `present` is likely to accept.
std::string GoodText(Dice& dice, const std::string& present);
// A name or a title that the model has already.
std::string KnownText(Dice& dice, const Model& model);
// Empty, overlong, beyond ASCII, or with a meaning to SGML, to a format or to a toolkit.
std::string BadText(Dice& dice);

}  // namespace varnolt
