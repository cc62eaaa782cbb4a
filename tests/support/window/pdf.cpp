/*
 * Runs the command line tools pdftotext and pdftoppm, which must be installed, and parses what
 * they print.
 */
#include "support/window/pdf.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <sstream>

namespace platform {
namespace {

std::istringstream OutputOf(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  // Stays an int until after the test: as a char, a white pixel's 255 could pass for EOF.
  for (int c = 0; (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
  return std::istringstream(output);
}

}  // namespace

std::vector<std::string> PdfPages(const std::string& path) {
  std::istringstream text = OutputOf("pdftotext -layout '" + path + "' -");
  std::vector<std::string> pages;
  // A form feed ends each page, so the last one adds no empty page.
  for (std::string page; std::getline(text, page, '\f');) pages.push_back(page);
  return pages;
}

GrayPage PdfPixels(const std::string& path, int page, int dotsPerInch) {
  const std::string number = std::to_string(page);
  std::istringstream picture = OutputOf("pdftoppm -gray -r " + std::to_string(dotsPerInch) +
                                        " -f " + number + " -l " + number + " '" + path + "'");
  GrayPage gray;
  std::string ignored;
  picture >> ignored >> gray.width >> ignored >> ignored;
  // Drops the single whitespace between header and pixels, which would otherwise shift every pixel
  // by one.
  picture.ignore();
  gray.pixels.assign(std::istreambuf_iterator<char>(picture), {});
  return gray;
}

}  // namespace platform
