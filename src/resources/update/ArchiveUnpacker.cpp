#include "resources/update/ArchiveUnpacker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWho = "UnpackTask";
// How many temporary names are tried in a folder before the write gives up: names left by an
// earlier run (or entries that happen to carry such a name) are never removed, only skipped.
constexpr int kTemporaryNameTries = 100;

std::string Describe(int code) {
  return std::system_category().message(code);
}

// A new file `.unpack-<n>.part` beside `target`, opened for writing; -1 with `error` set.
int CreateTemporary(const fs::path& target, fs::path& temporary, std::string& error) {
  for (int n = 0; n < kTemporaryNameTries; ++n) {
    temporary = target.parent_path() / (".unpack-" + std::to_string(n) + ".part");
    const int file =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file >= 0) return file;
    if (errno != EEXIST) {
      error = "cannot create a temporary file: " + Describe(errno);
      return -1;
    }
  }
  error = "cannot create a temporary file: every temporary name is taken";
  return -1;
}

bool WriteAll(int file, const uint8_t* bytes, size_t count, std::string& error) {
  while (count > 0) {
    const ssize_t written = ::write(file, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = "cannot be written: " + Describe(errno);
      return false;
    }
    bytes += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

ArchiveUnpacker::ArchiveUnpacker(std::string archivePath, bool overwrite, uint64_t maxUnpackedBytes)
    : archivePath_(std::move(archivePath)),
      overwrite_(overwrite),
      maxUnpackedBytes_(maxUnpackedBytes) {}

ArchiveUnpacker::~ArchiveUnpacker() {
  if (folderHandle_ >= 0) ::close(folderHandle_);
}

int ArchiveUnpacker::FolderHandle(const fs::path& folder) {
  if (folderHandle_ >= 0 && folderHandlePath_ == folder) return folderHandle_;
  if (folderHandle_ >= 0) ::close(folderHandle_);
  folderHandle_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  folderHandlePath_ = folder;
  return folderHandle_;
}

bool ArchiveUnpacker::Open(const std::string& password) {
  std::error_code sizeError;
  const uintmax_t size = fs::file_size(archivePath_, sizeError);
  if (sizeError) {
    engine::Debug::LogError(Format("{0}: cannot read the archive '{1}': {2}\n", kWho, archivePath_,
                                   sizeError.message()));
    return false;
  }
  std::string error;
  stream_ = ZipReadStream::Open(archivePath_, password, error);
  if (!stream_) {
    engine::Debug::LogError(
        Format("{0}: cannot read the archive '{1}': {2}\n", kWho, archivePath_, error));
    return false;
  }
  archiveSize_ = size;
  return true;
}

bool ArchiveUnpacker::IsConfined(const std::string& name, const std::string& folder,
                                 bool targetIsLink) const {
  // Inside a folder that has passed the guard, a safe name that is no link stays inside.
  if (!targetIsLink && engine::asset_paths::IsSafeRelativePath(name) &&
      readyFolders_.contains(folder)) {
    return true;
  }
  // The guard on the full target; it writes its own error line.
  return persistent_files::Confine(name, kWho).has_value();
}

void ArchiveUnpacker::LogEntryError(const std::string& name, const std::string& reason) const {
  engine::Debug::LogError(
      Format("{0}: '{1}': the entry '{2}' {3}\n", kWho, archivePath_, name, reason));
}

std::optional<ArchiveUnpacker::Outcome> ArchiveUnpacker::UnpackNext() {
  if (!stream_ || stopped_) return std::nullopt;
  const std::optional<ZipReadStream::Entry> entry = stream_->NextEntry();
  if (!entry) return std::nullopt;

  Outcome outcome;
  outcome.size = entry->size;
  const std::string& name = entry->name;
  // A name ending in '/' (or an empty one) is a folder entry: it only makes folders.
  outcome.isFile = !name.empty() && name.back() != '/';
  if (!entry->problem.empty()) {
    outcome.failed = true;
    LogEntryError(name, "cannot be read: " + entry->problem);
    return outcome;
  }
  if (name.empty()) return outcome;
  if (entry->isSymbolicLink) {
    outcome.failed = true;
    LogEntryError(name, "is a symbolic link and is not unpacked");
    return outcome;
  }
  const size_t slash = name.rfind('/');
  const std::string folder =
      persistent_files::Join(slash == std::string::npos ? "" : name.substr(0, slash));
  const std::string target = persistent_files::Join(name);
  std::error_code error;
  // In a folder this unpacker made, a name can only be taken by an entry written since; naming
  // the written file finds that out (an existing name stays untouched), so no look-up is made.
  fs::file_status status = freshFolders_.contains(folder)
                               ? fs::file_status(fs::file_type::not_found)
                               : fs::symlink_status(target, error);
  const bool targetIsLink = fs::is_symlink(status);
  if (!IsConfined(name, folder, targetIsLink)) {
    outcome.failed = true;
    return outcome;
  }
  if (!readyFolders_.contains(folder)) {
    const bool made = fs::create_directories(folder, error);
    if (error) {
      outcome.failed = true;
      LogEntryError(name, "cannot get its folder: " + error.message());
      return outcome;
    }
    if (engine::asset_paths::IsInsideRoots(folder, {engine::Application::PersistentDataPath()})) {
      readyFolders_.insert(folder);
      if (made) freshFolders_.insert(folder);
    }
  }
  if (!outcome.isFile) return outcome;

  if (targetIsLink) status = fs::status(target, error);
  if (fs::is_directory(status)) {
    outcome.failed = true;
    LogEntryError(name, "cannot be written: a folder has its name");
    return outcome;
  }
  if (fs::exists(status) && !overwrite_) return outcome;

  if (entry->size > maxUnpackedBytes_ - unpackedBytes_) {
    outcome.failed = true;
    stopped_ = true;
    LogEntryError(name, Format("is not written, nor any entry after it: the archive would unpack "
                               "to more than {0} bytes",
                               maxUnpackedBytes_));
    return outcome;
  }
  std::string reason;
  if (!WriteEntry(target, entry->size, reason)) {
    outcome.failed = true;
    LogEntryError(name, reason);
  }
  return outcome;
}

bool ArchiveUnpacker::WriteEntry(const fs::path& target, uint64_t statedSize, std::string& error) {
  if (!stream_->OpenData(error)) {
    error = "cannot be opened: " + error;
    return false;
  }
  // An unnamed file costs no name in the folder until the entry is whole; a failed or cut
  // write never leaves a partial file under the entry's name.
  // Both the unnamed file and its name are made relative to a handle on the folder, so the
  // folder's path is walked once for all its entries.
  const int folder = FolderHandle(target.parent_path());
  const int unnamed =
      folder < 0 ? -1 : ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (unnamed >= 0) {
    bool ok = CopyData(unnamed, statedSize, error) && NameUnnamed(unnamed, target, error);
    if (::close(unnamed) != 0 && ok) {
      error = "cannot be written: " + Describe(errno);
      ::unlink(target.c_str());
      ok = false;
    }
    return ok;
  }
  fs::path temporary;
  const int file = CreateTemporary(target, temporary, error);
  if (file < 0) return false;
  bool ok = CopyData(file, statedSize, error);
  if (::close(file) != 0 && ok) {
    error = "cannot be written: " + Describe(errno);
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = "cannot be moved into place: " + Describe(errno);
    ok = false;
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

bool ArchiveUnpacker::NameUnnamed(int unnamed, const fs::path& target, std::string& error) {
  const std::string self = "/proc/self/fd/" + std::to_string(unnamed);
  const std::string name = target.filename().string();
  if (::linkat(AT_FDCWD, self.c_str(), folderHandle_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  if (errno == EEXIST && !overwrite_) {
    // The name's owner decides, as when it was looked at before writing.
    std::error_code statusError;
    fs::file_status status = fs::symlink_status(target, statusError);
    const bool link = fs::is_symlink(status);
    if (link) status = fs::status(target, statusError);
    if (fs::is_directory(status)) {
      error = "cannot be written: a folder has its name";
      return false;
    }
    if (!link || fs::exists(status)) return true;
  }
  return PublishCopy(unnamed, target, error);
}

bool ArchiveUnpacker::PublishCopy(int source, const fs::path& target, std::string& error) {
  fs::path temporary;
  const int file = CreateTemporary(target, temporary, error);
  if (file < 0) return false;
  bool ok = ::lseek(source, 0, SEEK_SET) == 0;
  if (!ok) error = "cannot be read back: " + Describe(errno);
  while (ok) {
    const ssize_t got = ::read(source, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = "cannot be read back: " + Describe(errno);
      ok = false;
    }
    if (got <= 0) break;
    ok = WriteAll(file, buffer_.data(), static_cast<size_t>(got), error);
  }
  if (::close(file) != 0 && ok) {
    error = "cannot be written: " + Describe(errno);
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = "cannot be moved into place: " + Describe(errno);
    ok = false;
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

bool ArchiveUnpacker::CopyData(int file, uint64_t statedSize, std::string& error) {
  uint64_t copied = 0;
  while (true) {
    std::string readError;
    const int64_t got = stream_->Read(buffer_, readError);
    if (got < 0) {
      error = "is damaged: " + readError;
      return false;
    }
    if (got == 0) break;
    copied += static_cast<uint64_t>(got);
    // The stated size has passed the cap's check; data beyond it is damage, not more room.
    if (copied > statedSize) {
      error = "is damaged: its data is longer than its stated size";
      return false;
    }
    if (!WriteAll(file, buffer_.data(), static_cast<size_t>(got), error)) return false;
  }
  if (copied != statedSize) {
    error = "is damaged: its data is shorter than its stated size";
    return false;
  }
  unpackedBytes_ += copied;
  return true;
}

}  // namespace orvessa
