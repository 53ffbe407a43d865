#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/Internal.h"
#include "resources/update/ZipReadStream.h"

namespace orvessa {

// Unpacks the entries of one zip archive into the persistent data folder, one entry per call.
//
// Every entry's target is held to the persistent folder's guard (persistent_files::Confine):
// absolute names, "..", '\', ':' and paths behind a symbolic link leading out are refused, and
// so are entries the archive marks as symbolic links. An existing file keeps its content unless
// overwriting is asked for. A file is written under a temporary name in its folder and renamed
// into place only once all its bytes have come out with a good checksum, so a damaged entry
// leaves no half file. The bytes written per archive are capped: the entry that would pass the
// cap fails and the archive stops there. Each failure writes one error line. Main thread only.
class ORVESSA_INTERNAL ArchiveUnpacker {
 public:
  // The bytes copied at a time.
  static constexpr size_t kCopyBufferBytes = 2048;

  // What unpacking one entry did.
  struct Outcome {
    // The entry names a file (not a folder): the progress report hears of it.
    bool isFile = false;
    bool failed = false;
    // The uncompressed size the archive states.
    uint64_t size = 0;
  };

  // `archivePath` has passed the guard already; log lines name it.
  ArchiveUnpacker(std::string archivePath, bool overwrite, uint64_t maxUnpackedBytes);
  ~ArchiveUnpacker();
  ArchiveUnpacker(const ArchiveUnpacker&) = delete;
  ArchiveUnpacker& operator=(const ArchiveUnpacker&) = delete;

  // Opens the archive; false after one error line.
  bool Open(const std::string& password);
  // The archive file's size in bytes (0 before Open).
  uint64_t ArchiveSize() const { return archiveSize_; }
  // Unpacks the next entry; none after the last one and once the cap has stopped the archive.
  std::optional<Outcome> UnpackNext();

 private:
  // Whether the entry's target lies inside the persistent folder. The guard is asked for the
  // full target of the first entry of each folder and of every target that is a symbolic link;
  // a folder it has passed (and that was made) is remembered, so the other entries of that
  // folder need no look-up of their own.
  bool IsConfined(const std::string& name, const std::string& folder, bool targetIsLink) const;
  // One error line about the entry; the outcome then counts as failed.
  void LogEntryError(const std::string& name, const std::string& reason) const;
  // Writes the current entry's bytes to `target` through a file that gets the target's name
  // only once it holds them all: an unnamed file of the target's folder where the file system
  // has them, else a temporary name. False with `error` set, nothing left behind.
  bool WriteEntry(const std::filesystem::path& target, uint64_t statedSize, std::string& error);
  // Gives the unnamed file holding the entry the target's name. A file that has the name stays
  // untouched (a folder that has it is an error) unless overwriting is on or the name is a
  // dangling symbolic link; then, as where unnamed files cannot be named, the bytes are
  // published through a temporary name.
  bool NameUnnamed(int unnamed, const std::filesystem::path& target, std::string& error);
  // Publishes the bytes of `source` (read from its start) under `target` through a temporary
  // name; false with `error` set, the temporary gone.
  bool PublishCopy(int source, const std::filesystem::path& target, std::string& error);
  // Copies the entry's bytes to the open file; false with `error` set.
  bool CopyData(int file, uint64_t statedSize, std::string& error);
  // A handle on `folder` (the folder of the entries being written, which follow each other),
  // opened once for all of them; -1 when it cannot be opened.
  int FolderHandle(const std::filesystem::path& folder);

  std::string archivePath_;
  bool overwrite_;
  uint64_t maxUnpackedBytes_;
  uint64_t archiveSize_ = 0;
  uint64_t unpackedBytes_ = 0;
  bool stopped_ = false;
  // Folders (full paths) that lie inside the persistent folder and exist.
  std::unordered_set<std::string> readyFolders_;
  // Those of them this unpacker made (they were missing before).
  std::unordered_set<std::string> freshFolders_;
  std::unique_ptr<ZipReadStream> stream_;
  // The handle FolderHandle keeps, and the folder it is on.
  int folderHandle_ = -1;
  std::filesystem::path folderHandlePath_;
  std::array<uint8_t, kCopyBufferBytes> buffer_{};
};

}  // namespace orvessa
