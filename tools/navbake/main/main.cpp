// orvessa-navbake <input.json> <output graph>: bakes a navigation graph from boxes and writes
// its graph bytes (docs/formats.md).
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "navbake/NavBaker.h"

// Exit status 2 means a wrong number of arguments, and 1 a failure to read, parse, bake or write.
// Errors go to stderr and the closing size line to stdout.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orvessa-navbake <input.json> <output graph>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "orvessa-navbake: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto input = navbake::ParseBakeInput(text.str(), error);
  if (!input) {
    std::cerr << "orvessa-navbake: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  auto graph = navbake::Bake(*input, error);
  if (!graph) {
    std::cerr << "orvessa-navbake: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  const std::vector<uint8_t> bytes = navigation::WriteGraphBytes(*graph);
  // Opening truncates the file, so it waits until the bake has succeeded; a rejected input leaves
  // an earlier graph as it was.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Covers a failed open as well, since writing to a stream in a failed state does nothing and
  // keeps that state.
  if (!out) {
    std::cerr << "orvessa-navbake: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << "orvessa-navbake: " << argv[2] << ": " << bytes.size() << " bytes\n";
  return 0;
}
