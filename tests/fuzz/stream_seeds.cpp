// Writes the streams from which the fuzzer starts into the folder given.
#include <fstream>
#include <string>
#include <vector>

#include "model/samples/sample_models.h"
#include "support/model/streams.h"

int main(int argc, char** argv) {
  using namespace varnolt;
  if (argc != 2) return 1;

  std::vector<StreamWords> seeds = {EveryDeclarationStream(), InsertionStream()};
  for (const SampleModel sample : SampleModelTable) seeds.push_back(SampleWords(sample));

  int number = 0;
  for (const StreamWords& words : seeds) {
    std::ofstream file(std::string(argv[1]) + "/seed-" + std::to_string(++number),
                       std::ios::binary);
    // The words go out as raw memory, which a reader can copy straight back into a StreamWords.
    // The size is then a whole number of words, so no odd byte is left over to choose options.
    file.write(reinterpret_cast<const char*>(words.data()),
               static_cast<std::streamsize>(words.size() * sizeof(StreamWord)));
    // A file that never opened fails here too.
    if (!file.flush()) return 1;
  }
  return 0;
}
