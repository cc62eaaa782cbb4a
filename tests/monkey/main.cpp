// Works the whole program at random and checks it after every action: see monkey.h.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "monkey/keeper.h"

int main(int argc, char** argv) {
  const bool verbose = argc == 5 && std::string_view(argv[4]) == "--verbose";
  // Either exactly three numbers, or three numbers and --verbose; a misspelt option leads to the
  // usage text.
  if (argc != 4 && !verbose) {
    std::cerr << "Usage: monkey FIRST-SEED SEEDS ACTIONS-PER-SEED [--verbose]\n";
    return EXIT_FAILURE;
  }
  const int first = std::stoi(argv[1]);
  const int seeds = std::stoi(argv[2]);
  const int actions = std::stoi(argv[3]);

  varnolt::Keeper keeper(verbose);
  int failed = 0;
  // Seeds are consecutive: 5 and 3 play 5, 6 and 7. A failed seed does not stop the later ones,
  // and the exit status covers them all.
  for (int seed = first; seed < first + seeds; ++seed) failed += keeper.Run(seed, actions) ? 0 : 1;
  keeper.PrintCoverage();
  std::cout << failed << " of " << seeds << " seeds failed.\n";
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
