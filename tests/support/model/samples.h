#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "model/model.h"
#include "model/samples/sample_models.h"

namespace varnolt {

// The sample as the program opens it: names without case, unmodified, with nothing to undo.
std::unique_ptr<Model> LoadSample(SampleModel sample);

// The "Company Memorandum" sample:
//   memo (header, body)      header ((to* & from), date?, (subject | keyword+))
//   date %dateprt            %dateprt (year, month, day)
//   subject para             body para+            all others #PCDATA
// body and para share the list "Security Attributes", whose one attribute is "security".
class MemoFixture : public testing::Test {
 protected:
  std::unique_ptr<Model> ownedModel = LoadSample(SampleModel::Memorandum);
  Model& model = *ownedModel;
};

}  // namespace varnolt
