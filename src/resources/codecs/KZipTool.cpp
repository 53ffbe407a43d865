/*
 * Reads and writes single entries of zip archives through libzip. Each operation first has
 * ConfinedArchive settle the full path, then OpenArchive opens it, creating a marker archive if
 * the file is missing. Changes reach the disk only through Commit; an Archive that goes out of
 * scope in any other way, an exception included, is discarded unwritten. Failures of libzip calls
 * leave through Fail, which logs and throws, so its message must take libzip's error text while
 * the archive is still open.
 */
#include "resources/codecs/KZipTool.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/codecs/CodecError.h"
#include "core/codecs/CodecSettings.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  const std::string message = "KZipTool: '" + path + "': " + reason;
  engine::Debug::LogWarning(message);
  throw CodecError(message);
}

std::string ArchiveError(zip* archive) {
  return zip_strerror(archive);
}

// Adds (or replaces) the entry from the source; the archive owns the source afterwards.
void AddEntry(zip* archive, const std::string& path, const std::string& name, zip_source* source) {
  if (source == nullptr)
    Fail(path, "cannot hold the entry '" + name + "': " + ArchiveError(archive));
  // libzip takes the source over only when the call succeeds; after a failure it still has to be
  // freed here.
  if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    Fail(path, "cannot add the entry '" + name + "': " + ArchiveError(archive));
  }
}

// Writes the archive's changes and closes it; on failure the archive is discarded.
void Commit(KZipTool::Archive archive, const std::string& path) {
  // zip_close frees the handle on success, so the Archive must give it up first or it would be
  // discarded a second time. On failure the handle stays valid, which is why the reason is read
  // before zip_discard.
  zip* open = archive.release();
  if (zip_close(open) != 0) {
    const std::string reason = ArchiveError(open);
    zip_discard(open);
    Fail(path, "cannot write the archive: " + reason);
  }
}

void CreateWithMarker(const std::string& path) {
  int code = 0;
  // ZIP_EXCL makes the open fail if a file has appeared at the path since the existence check,
  // rather than adding to it.
  KZipTool::Archive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &code));
  if (!archive) Fail(path, "cannot create the archive: " + ZipOpenErrorText(code));
  const KZipTool::StringDataSource marker{KZipTool::MarkerEntryText};
  AddEntry(archive.get(), path, KZipTool::MarkerEntryName, marker.Open(archive.get()));
  Commit(std::move(archive), path);
}

}  // namespace

std::string ZipOpenErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text belongs to the error object, so it is copied before zip_error_fini.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

void KZipTool::ArchiveCloser::operator()(zip* archive) const {
  zip_discard(archive);
}

zip_source* KZipTool::StringDataSource::Open(zip* archive) const {
  // libzip reads the data when the archive is committed: it gets its own copy to free.
  if (Str.empty()) return zip_source_buffer(archive, nullptr, 0, 0);
  // The last argument 1 below lets libzip release the buffer with free, so it must come from
  // malloc.
  void* copy = std::malloc(Str.size());
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, Str.data(), Str.size());
  zip_source* source = zip_source_buffer(archive, copy, Str.size(), 1);
  if (source == nullptr) std::free(copy);
  return source;
}

namespace {

// The archive's path once the file confinement admits it: an archive that will be written, or
// created because none is there yet, lies inside the persistent data folder; one that is only
// read may also lie in the application's readable folders. A refused path (its error line
// written) raises.
std::string ConfinedArchive(const std::string& path, bool writes) {
  std::optional<std::string> full =
      persistent_files::Confine(path, persistent_files::Access::Read, "KZipTool");
  // A read of a missing archive becomes a write, since OpenArchive will create the file; the path
  // must then pass the check for writing as well.
  if (full && !writes) {
    std::error_code error;
    writes = !std::filesystem::exists(*full, error);
  }
  if (full && writes)
    full = persistent_files::Confine(path, persistent_files::Access::Write, "KZipTool");
  if (!full) throw CodecError("KZipTool: refused the archive path '" + path + "'");
  return *full;
}

KZipTool::Archive OpenArchive(const std::string& full) {
  std::error_code error;
  if (!std::filesystem::exists(full, error)) CreateWithMarker(full);
  int code = 0;
  KZipTool::Archive archive(zip_open(full.c_str(), 0, &code));
  if (!archive) Fail(full, "cannot open the archive: " + ZipOpenErrorText(code));
  return archive;
}

}  // namespace

KZipTool::Archive KZipTool::CreateReadZipFile(const std::string& path) {
  return OpenArchive(ConfinedArchive(path, false));
}

void KZipTool::SetZipFile(const std::string& path, const std::string& entryName,
                          const std::string& text) {
  const std::string full = ConfinedArchive(path, true);
  Archive archive = OpenArchive(full);
  const StringDataSource source{text};
  AddEntry(archive.get(), full, entryName, source.Open(archive.get()));
  Commit(std::move(archive), full);
}

std::optional<Bytes> KZipTool::GetFileBytesFromZip(const std::string& path,
                                                   const std::string& entryName) {
  const std::string full = ConfinedArchive(path, false);
  Archive archive = OpenArchive(full);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive.get(), entryName.c_str(), 0, &stat) != 0) return std::nullopt;
  if ((stat.valid & ZIP_STAT_SIZE) == 0) Fail(path, "the entry '" + entryName + "' has no size");
  const uint64_t limit = CodecSettings::Current().maxDecodedBytes;
  // Checked before the buffer is allocated, so an entry's stated size cannot force a huge
  // allocation.
  if (stat.size > limit) {
    Fail(path, Format("the entry '{0}' states {1} bytes, more than the limit of {2}", entryName,
                      stat.size, limit));
  }

  // Declared after the archive, so the entry is closed before the archive is discarded, also when
  // Fail throws.
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive.get(), stat.index, 0), &zip_fclose);
  if (!file)
    Fail(path, "cannot open the entry '" + entryName + "': " + ArchiveError(archive.get()));
  Bytes bytes(static_cast<size_t>(stat.size));
  size_t filled = 0;
  while (filled < bytes.size()) {
    // One call may return fewer bytes than asked for, so reading goes on until the buffer is full.
    const zip_int64_t got = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (got <= 0) break;
    filled += static_cast<size_t>(got);
  }
  // Reading on to the end lets libzip check the entry's checksum.
  uint8_t extra = 0;
  // For a stated size of 10 with 10 bytes read, one more read gives 0 at a sound end, 1 if data
  // goes on, and -1 if the checksum fails. An empty entry skips the loop but is still checked
  // here.
  const zip_int64_t beyond = filled == bytes.size() ? zip_fread(file.get(), &extra, 1) : 0;
  if (filled != bytes.size() || beyond != 0) {
    const std::string reason = beyond < 0 || filled != bytes.size()
                                   ? zip_file_strerror(file.get())
                                   : std::string("longer than its stated size");
    Fail(path, "the entry '" + entryName + "' is damaged: " + reason);
  }
  return bytes;
}

std::optional<std::string> KZipTool::GetFileContentFromZip(const std::string& path,
                                                           const std::string& entryName) {
  std::optional<Bytes> bytes = GetFileBytesFromZip(path, entryName);
  // Only a missing entry gives none; an empty one gives an empty string.
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace orvessa
