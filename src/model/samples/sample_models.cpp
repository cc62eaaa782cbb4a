#include "model/samples/sample_models.h"

#include "model/samples/sample_declarations.h"

namespace varnolt {

const StreamWords& SampleWords(SampleModel sample) {
  static const std::array<StreamWords, SampleModelTable.size()> words = {
      MakeStreamWords(TechnicalManualDeclaration()),
      MakeStreamWords(VehicleServiceDeclaration()),
      MakeStreamWords(MemorandumDeclaration()),
  };
  return words[static_cast<std::size_t>(sample)];
}

}  // namespace varnolt
