#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace update_test {

// One entry of an archive made by ZipMaker.
struct ZipEntry {
  enum class Kind {
    File,
    // A folder entry (the name should end in '/').
    Folder,
    // Marked as a Unix symbolic link whose target is `data`.
    SymbolicLink,
    // Stored uncompressed, then one byte of its data is flipped in the archive, so its
    // checksum fails (the data must occur nowhere else in the archive).
    Damaged,
  };
  std::string name;
  std::string data;
  Kind kind = Kind::File;
};

// Writes zip archives with python3's zipfile, which keeps whatever names it is given
// ("../x", "/abs", duplicates) and can mark entries as symbolic links.
inline void MakeZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries) {
  static const char* const kScript = R"(import json, sys, zipfile
entries = json.load(open(sys.argv[1]))
damaged = []
with zipfile.ZipFile(sys.argv[2], "w") as archive:
    for entry in entries:
        info = zipfile.ZipInfo(entry["name"], date_time=(2020, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        kind = entry["kind"]
        if kind == "link":
            info.create_system = 3
            info.external_attr = 0o120777 << 16
        elif kind == "folder":
            info.create_system = 3
            info.external_attr = (0o40755 << 16) | 0x10
        elif kind == "damaged":
            info.compress_type = zipfile.ZIP_STORED
            damaged.append(entry["data"].encode())
        archive.writestr(info, entry["data"].encode())
raw = bytearray(open(sys.argv[2], "rb").read())
for data in damaged:
    raw[raw.index(data)] ^= 0xFF
open(sys.argv[2], "wb").write(raw)
)";
  nlohmann::json list = nlohmann::json::array();
  for (const ZipEntry& entry : entries) {
    const char* kind = entry.kind == ZipEntry::Kind::SymbolicLink ? "link"
                       : entry.kind == ZipEntry::Kind::Folder     ? "folder"
                       : entry.kind == ZipEntry::Kind::Damaged    ? "damaged"
                                                                  : "file";
    list.push_back({{"name", entry.name}, {"data", entry.data}, {"kind", kind}});
  }
  std::filesystem::create_directories(archive.parent_path());
  const std::filesystem::path script = archive.string() + ".make.py";
  const std::filesystem::path listing = archive.string() + ".make.json";
  std::ofstream(script) << kScript;
  std::ofstream(listing) << list.dump();
  const std::string command = "python3 -W ignore '" + script.string() + "' '" + listing.string() +
                              "' '" + archive.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::filesystem::remove(script);
  std::filesystem::remove(listing);
}

}  // namespace update_test
