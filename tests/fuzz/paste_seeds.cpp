// Writes the blocks from which the paste fuzzer starts into the folder given: every definition of
// every sample, as Copy would put it on the clipboard.
#include <fstream>
#include <string>
#include <vector>

#include "app/subtree_clipboard.h"
#include "support/model/samples.h"

int main(int argc, char** argv) {
  using namespace varnolt;
  if (argc != 2) return 1;

  int number = 0;
  for (const SampleModel sample : SampleModelTable) {
    const std::unique_ptr<Model> model = LoadSample(sample);
    for (ElementNode* definition : model->Definitions()) {
      std::vector<std::uint8_t> block;
      if (!SubtreeClipboard::Write(*MirrorModelSubtree(definition), nullptr, block).copied) {
        continue;
      }
      std::ofstream file(std::string(argv[1]) + "/seed-" + std::to_string(++number),
                         std::ios::binary);
      file.write(reinterpret_cast<const char*>(block.data()),
                 static_cast<std::streamsize>(block.size()));
      if (!file.flush()) return 1;
    }
  }
  return 0;
}
