// Feeds any bytes to the player, the pump and the builder. See scripts/fuzz.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/model/streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varnolt;
  StreamWords words(size / sizeof(StreamWord));
  if (!words.empty()) std::memcpy(words.data(), data, words.size() * sizeof(StreamWord));

  // An odd byte at the end chooses the options.
  const int choice = size % sizeof(StreamWord) == 0 ? 0 : data[size - 1];
  Model model;
  std::unique_ptr<ModelNode> subtree;
  model.SetCaseSensitive((choice & 1) == 0);
  ReadWords(model, words,
            {.keepInsertedDeclarations = (choice & 2) == 0,
             .keepEmptyNamedGroups = (choice & 4) != 0,
             .result = (choice & 8) != 0 ? &subtree : nullptr});

  if (const String flaw = FindFlaw(model); !flaw.IsEmpty()) {
    std::fprintf(stderr, "Unsound model: %s\n", flaw.Text());
    std::abort();
  }
  return 0;
}
