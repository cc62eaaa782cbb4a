/*
 * Provides one function for each built-in sample, returning its readable declaration.
 */
#pragma once

#include "model/samples/model_declaration.h"

namespace varnolt {

ModelDeclaration TechnicalManualDeclaration();
ModelDeclaration VehicleServiceDeclaration();
ModelDeclaration MemorandumDeclaration();

}  // namespace varnolt
