/*
 * Fills a new model from a sample's stream while the journal is suspended, and resumes it only
 * afterwards.
 */
#include "support/model/samples.h"

namespace varnolt {

std::unique_ptr<Model> LoadSample(SampleModel sample) {
  auto model = std::make_unique<Model>();
  model->SetCaseSensitive(false);
  model->Journal().SuspendAndClear();
  EXPECT_TRUE(LoadSampleStream(*model, sample).Clean());
  model->SetModified(false);
  model->Journal().Resume();
  return model;
}

}  // namespace varnolt
