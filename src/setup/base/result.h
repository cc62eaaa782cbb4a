#pragma once

namespace vtdsetup {

// How a page or a step of the installation ends.
enum class Result {
  Ok = 0,  // also Continue, Yes, Create and Retry on a page
  Retry = 1,
  Skip = 2,
  Cancel = 3,  // also Back, No and Esc
  Exit = 4,
};

}  // namespace vtdsetup
