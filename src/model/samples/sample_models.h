#pragma once

#include <array>

#include "model/stream/message_pump.h"

namespace varnolt {

class Model;

// The models that are built into the program.
enum class SampleModel { TechnicalManual, VehicleService, Memorandum };

// In the order in which they are opened at start-up.
inline constexpr std::array SampleModelTable = {
    SampleModel::TechnicalManual, SampleModel::VehicleService, SampleModel::Memorandum};

const StreamWords& SampleWords(SampleModel sample);

// Reads the sample into a new model, whose undo journal the caller has suspended.
PumpResult LoadSampleStream(Model& model, SampleModel sample, PumpProgress* progress = nullptr);

}  // namespace varnolt
