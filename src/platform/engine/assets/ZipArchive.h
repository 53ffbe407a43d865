#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace engine {

// Read-only view of a zip archive, from a file or from bytes the archive keeps alive.
// Entries whose names could reach outside a folder ("..", a leading '/', a drive letter,
// backslashes) are logged and left out of the archive's view; folder entries are skipped.
class ZipArchive {
 public:
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // nullptr with `error` set when the file is missing or not a readable zip archive.
  static std::unique_ptr<ZipArchive> OpenFile(const std::string& path, std::string& error);
  static std::unique_ptr<ZipArchive> OpenMemory(std::vector<uint8_t> bytes, std::string& error);

  // Entry names in archive order.
  const std::vector<std::string>& EntryNames() const { return names_; }
  bool HasEntry(const std::string& name) const { return indexByName_.count(name) != 0; }
  // The entry's bytes; false with `error` set when it is missing or its data is corrupt.
  bool ReadEntry(const std::string& name, std::vector<uint8_t>& out, std::string& error) const;

 private:
  ZipArchive(zip* archive, std::shared_ptr<const std::vector<uint8_t>> buffer);
  static std::unique_ptr<ZipArchive> Adopt(zip* archive,
                                           std::shared_ptr<const std::vector<uint8_t>> buffer,
                                           const std::string& origin);

  zip* archive_;
  // The bytes of an archive opened from memory; libzip reads them in place.
  std::shared_ptr<const std::vector<uint8_t>> buffer_;
  std::vector<std::string> names_;
  std::map<std::string, uint64_t> indexByName_;
};

// Builds a zip archive on disk from named byte blobs, deflated. The output depends only on
// the entries: they are written sorted by name with a fixed timestamp, so packing the same
// input twice gives the same bytes.
class ZipWriter {
 public:
  // False (logged, nothing added) for an unsafe name or a name added before.
  bool Add(const std::string& name, std::vector<uint8_t> bytes);
  size_t Count() const { return entries_.size(); }
  // Writes the archive, replacing `path`; false with `error` set on failure.
  bool WriteTo(const std::string& path, std::string& error) const;

 private:
  std::map<std::string, std::vector<uint8_t>> entries_;
};

}  // namespace engine
