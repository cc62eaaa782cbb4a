/*
 * Translates the declared samples into stream words and plays them into a model through the same
 * pump that moves other messages.
 */
#include "model/samples/sample_models.h"

#include "model/samples/sample_declarations.h"
#include "model/stream/message_player.h"
#include "model/stream/model_builder.h"

namespace varnolt {

const StreamWords& SampleWords(SampleModel sample) {
  // All samples are translated together on the first call and then kept. The entries must follow
  // the order of the SampleModel enumerators, whose values index the array.
  static const std::array<StreamWords, SampleModelTable.size()> words = {
      MakeStreamWords(TechnicalManualDeclaration()),
      MakeStreamWords(VehicleServiceDeclaration()),
      MakeStreamWords(MemorandumDeclaration()),
  };
  return words[static_cast<std::size_t>(sample)];
}

PumpResult LoadSampleStream(Model& model, SampleModel sample, PumpProgress* progress) {
  MessagePlayer player(SampleWords(sample));
  ModelBuilder builder(model);
  return PumpMessages(player, builder, progress);
}

}  // namespace varnolt
