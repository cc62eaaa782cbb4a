#pragma once

namespace varnolt {

// What must have been painted for a program to count as started.
struct FirstPicture {
  int documents = 0;
  bool modalDialog = false;
};

// To be called before Qt starts. Once the picture is on the screen, prints the process's peak
// memory in KiB and ends the process.
void ExitWhenPainted(FirstPicture picture);

}  // namespace varnolt
