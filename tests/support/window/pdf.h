#pragma once

#include <string>
#include <vector>

// Reads back what the printer wrote.
namespace platform {

// The text of each page, laid out in lines as it stands there.
std::vector<std::string> PdfPages(const std::string& path);
// A page's pixels in grays, row by row. Pages count from 1.
struct GrayPage {
  int width = 0;
  std::vector<unsigned char> pixels;
};
GrayPage PdfPixels(const std::string& path, int page, int dotsPerInch);

}  // namespace platform
