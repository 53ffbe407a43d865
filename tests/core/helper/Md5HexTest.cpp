#include "core/helper/Md5Hex.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using orvessa::kMd5BlockSize;
using orvessa::Md5Hex;
using orvessa::Md5HexOfFile;
using orvessa::Md5Stream;
using ::testing::HasSubstr;

std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 13 + 5) % 253);
  return bytes;
}

TEST(Md5Hex, PiecesOfAnySizeSumToTheChecksumOfTheWhole) {
  const std::vector<uint8_t> bytes = Pattern(2 * kMd5BlockSize + 1000);
  const std::string whole = Md5Hex(bytes);
  EXPECT_EQ(whole, "a9596f9b307e2c8fdf5ecff3aa10df19");
  for (const size_t piece : {size_t{1} << 10, kMd5BlockSize - 1, kMd5BlockSize + 3}) {
    SCOPED_TRACE(piece);
    Md5Stream stream;
    for (size_t at = 0; at < bytes.size(); at += piece) {
      stream.Update(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
    }
    EXPECT_EQ(stream.HexDigest(), whole);
    // A digest starts the next sum afresh.
    EXPECT_EQ(stream.HexDigest(), "d41d8cd98f00b204e9800998ecf8427e");
  }
}

TEST(Md5Hex, FilesAreHashedWholeAndAnUnreadableOneThrowsNamingIt) {
  testing_support::TempDir temp;
  const std::vector<uint8_t> bytes = Pattern(kMd5BlockSize + 7);
  const fs::path file = temp.Path() / "data.bin";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  EXPECT_EQ(Md5HexOfFile(file.string()), Md5Hex(bytes));
  { const std::ofstream empty(temp.Path() / "empty.bin"); }
  EXPECT_EQ(Md5HexOfFile((temp.Path() / "empty.bin").string()), "d41d8cd98f00b204e9800998ecf8427e");
  for (const fs::path& unreadable : {temp.Path() / "none.bin", temp.Path()}) {
    SCOPED_TRACE(unreadable.string());
    try {
      Md5HexOfFile(unreadable.string());
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(unreadable.string()));
    }
  }
}

}  // namespace
