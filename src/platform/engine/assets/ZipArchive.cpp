/*
 * Reads and writes zip archives through libzip, with whole entries held in memory. Both ways of
 * opening end in Adopt, which indexes the usable entry names, and ReadEntry finds its data through
 * that index. The writer collects named blobs first and creates the archive in one go in WriteTo.
 * Names that are not canonical relative paths are refused on both sides. Failures come back as a
 * text in `error`, refused names as a log line.
 */
#include "platform/engine/assets/ZipArchive.h"

#include <zip.h>

#include <algorithm>

#include "platform/engine/app/Debug.h"
#include "platform/engine/app/FileQuery.h"
#include "platform/engine/assets/AssetPaths.h"

namespace engine {

namespace {

// No single entry of a bundle comes near this; a larger declared size is corrupt data.
constexpr uint64_t kMaxEntrySize = uint64_t{1} << 30;
// How much more buffer an entry's read asks for at a time.
constexpr uint64_t kReadPiece = uint64_t{1} << 20;

// 2020-01-01 00:00:00 as an MS-DOS date and time, stamped on every written entry.
constexpr uint16_t kFixedDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;
constexpr uint16_t kFixedDosTime = 0;

// For zip_open, which reports a bare code. The text is copied into a string before zip_error_fini,
// because the message may belong to the error object.
std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = code == ZIP_ER_NOZIP ? "not a zip archive" : zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Leaves the error object to the caller, who must still call zip_error_fini on it.
std::string ErrorText(zip_error_t* error) {
  if (zip_error_code_zip(error) == ZIP_ER_NOZIP) return "not a zip archive";
  return zip_error_strerror(error);
}

}  // namespace

ZipArchive::ZipArchive(zip* archive, std::shared_ptr<const std::vector<uint8_t>> buffer)
    : archive_(archive), buffer_(std::move(buffer)) {}

// zip_discard closes without writing anything. It runs before the members are destroyed, so
// buffer_ still holds the bytes the archive reads from.
ZipArchive::~ZipArchive() {
  if (archive_) zip_discard(archive_);
}

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::string& path, std::string& error) {
  if (!IsRegularFile(path)) {
    error = "file not found";
    return nullptr;
  }
  int code = 0;
  // ZIP_CHECKCONS makes libzip compare the archive's headers with each other and refuse the file
  // on a mismatch.
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    error = ErrorText(code);
    return nullptr;
  }
  return Adopt(archive, nullptr, "'" + path + "'");
}

std::unique_ptr<ZipArchive> ZipArchive::OpenMemory(std::vector<uint8_t> bytes, std::string& error) {
  if (bytes.empty()) {
    error = "not a zip archive (no data)";
    return nullptr;
  }
  // libzip does not copy these bytes, and the 0 passed below tells it not to free them. They
  // therefore move to a shared buffer first, which Adopt stores beside the archive.
  auto buffer = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source = zip_source_buffer_create(buffer->data(), buffer->size(), 0, &zipError);
  zip* archive =
      source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
  // A successful open hands the source to the archive. After a failure it still belongs to this
  // function and must be freed here, and the message is taken before the error object is finished.
  if (!archive) {
    error = ErrorText(&zipError);
    if (source) zip_source_free(source);
    zip_error_fini(&zipError);
    return nullptr;
  }
  zip_error_fini(&zipError);
  return Adopt(archive, std::move(buffer), "in memory");
}

std::unique_ptr<ZipArchive> ZipArchive::Adopt(zip* archive,
                                              std::shared_ptr<const std::vector<uint8_t>> buffer,
                                              const std::string& origin) {
  // Wrapped at once, so that the archive is closed on every way out of this function.
  std::unique_ptr<ZipArchive> result(new ZipArchive(archive, std::move(buffer)));
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!raw) continue;
    std::string name(raw);
    if (name.ends_with('/')) continue;  // folder entry
    if (!asset_paths::IsCanonicalRelativePath(name)) {
      Debug::LogError("Zip archive " + origin + ": entry '" + name +
                      "' refused: the name leaves the archive");
      continue;
    }
    // For a repeated name the first entry wins and later ones are ignored. names_ grows only along
    // with the index, so it lists each name once, in archive order.
    if (result->indexByName_.emplace(name, static_cast<uint64_t>(i)).second) {
      result->names_.push_back(name);
    }
  }
  return result;
}

// `out` is replaced only after the whole entry was read and checked. On failure it keeps its old
// content.
bool ZipArchive::ReadEntry(const std::string& name, std::vector<uint8_t>& out,
                           std::string& error) const {
  auto found = indexByName_.find(name);
  if (found == indexByName_.end()) {
    error = "no entry '" + name + "'";
    return false;
  }
  zip_stat_t stat;
  zip_stat_init(&stat);
  // Without ZIP_STAT_SIZE in `valid` the size field means nothing, so the flag is tested before
  // the size is used.
  if (zip_stat_index(archive_, found->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      stat.size > kMaxEntrySize) {
    error = "entry '" + name + "' has no valid size";
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive_, found->second, 0);
  if (!file) {
    error = "entry '" + name + "': " + zip_strerror(archive_);
    return false;
  }
  // The size is only what the headers claim: a few corrupt bytes can claim a gigabyte for a
  // tiny entry. The buffer grows a piece at a time with the data that really comes out.
  std::vector<uint8_t> data;
  uint64_t total = 0;
  bool ok = true;
  while (total < stat.size) {
    const uint64_t piece = std::min<uint64_t>(stat.size - total, kReadPiece);
    // An entry of 2.5 MiB takes buffers of 1, 2 and then 2.5 MiB. If a read returns less than
    // asked, the next piece starts at the new total, so no gap is left.
    data.resize(static_cast<size_t>(total + piece));
    zip_int64_t got = zip_fread(file, data.data() + total, piece);
    // Zero means that the data ended before the declared size, a negative value that reading or
    // unpacking failed.
    if (got <= 0) {
      ok = false;
      break;
    }
    total += static_cast<uint64_t>(got);
  }
  data.resize(static_cast<size_t>(total));
  // Reading past the end makes libzip check the CRC; it must report the end, not more data.
  uint8_t extra = 0;
  // For an entry of size 0 the loop above never runs, and this read is the only one.
  if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
  if (!ok) {
    // The text belongs to `file`, so it has to be copied into `error` before zip_fclose.
    const char* reason = zip_file_strerror(file);
    error = "entry '" + name + "' is corrupt (" +
            (total < stat.size ? "data shorter than its size" : std::string(reason)) + ")";
  }
  zip_fclose(file);
  if (!ok) return false;
  out = std::move(data);
  return true;
}

bool ZipWriter::Add(const std::string& name, std::vector<uint8_t> bytes) {
  if (!asset_paths::IsCanonicalRelativePath(name)) {
    Debug::LogError("Zip entry '" + name + "' refused: the name leaves the archive");
    return false;
  }
  // A second blob under the same name is refused and the first one stays.
  if (!entries_.emplace(name, std::move(bytes)).second) {
    Debug::LogError("Zip entry '" + name + "' added twice");
    return false;
  }
  return true;
}

bool ZipWriter::WriteTo(const std::string& path, std::string& error) const {
  int code = 0;
  // ZIP_TRUNCATE ignores what an existing file holds, so old entries are not carried over.
  zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    error = ErrorText(code);
    return false;
  }
  for (const auto& [name, bytes] : entries_) {
    // The blobs stay alive in this writer until zip_close has written them.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // Once added, the source belongs to the archive. If adding fails it is still ours to free, and
    // a source that could not be created takes the same error path through -1.
    zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      error = "cannot add '" + name + "': " + zip_strerror(archive);
      zip_discard(archive);
      return false;
    }
    auto entry = static_cast<zip_uint64_t>(index);
    // The fixed time stamp keeps the moment of writing out of the file. libzip would otherwise
    // stamp the current time.
    if (zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 0) != 0 ||
        zip_file_set_dostime(archive, entry, kFixedDosTime, kFixedDosDate, 0) != 0) {
      error = "cannot set up '" + name + "': " + zip_strerror(archive);
      zip_discard(archive);
      return false;
    }
  }
  // Compressing and writing happen here, so errors such as a full disk show up only now. A failed
  // zip_close leaves the archive open: the message is read from it first, then zip_discard frees
  // it.
  if (zip_close(archive) != 0) {
    error = zip_strerror(archive);
    zip_discard(archive);
    return false;
  }
  return true;
}

}  // namespace engine
