#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace web_picture_testing {

// One picture of one colour (0xRRGGBBAA) for WritePythonPictures.
struct PlainPicture {
  std::string name;
  int width = 1;
  int height = 1;
  uint32_t rgba = 0xFFFFFFFF;
};

// Writes the pictures into `folder` as PNG files (8-bit RGBA) made by a small python3 script
// with zlib and struct, a writer independent of the client's code, and answers their bytes by
// name. A failing script fails the test and answers what was written.
inline std::map<std::string, std::string> WritePythonPictures(
    const std::filesystem::path& folder, const std::vector<PlainPicture>& pictures) {
  static const char* const kScript = R"(import os, struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
folder = sys.argv[1]
for line in open(os.path.join(folder, "pictures.txt")):
    name, width, height, rgba = line.split()
    width, height, rgba = int(width), int(height), int(rgba, 16)
    rows = (b"\0" + struct.pack(">I", rgba) * width) * height
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
           + chunk(b"IEND", b""))
    with open(os.path.join(folder, name), "wb") as out:
        out.write(png)
)";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "make-pictures.py") << kScript;
  {
    std::ofstream list(folder / "pictures.txt");
    for (const PlainPicture& picture : pictures) {
      list << picture.name << ' ' << picture.width << ' ' << picture.height << ' ' << std::hex
           << picture.rgba << std::dec << '\n';
    }
  }
  const std::string command =
      "python3 '" + (folder / "make-pictures.py").string() + "' '" + folder.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::map<std::string, std::string> bytes;
  for (const PlainPicture& picture : pictures) {
    std::ifstream in(folder / picture.name, std::ios::binary);
    bytes[picture.name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return bytes;
}

}  // namespace web_picture_testing
