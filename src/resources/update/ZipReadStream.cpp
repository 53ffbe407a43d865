/*
 * Walks a zip archive through libzip with one cursor. Open makes the stream, NextEntry moves the
 * cursor and describes the entry, OpenData opens that entry's bytes and Read hands them out in
 * pieces. At most one entry's data is open at a time, since moving on, reopening and destruction
 * each close it first.
 */
#include "resources/update/ZipReadStream.h"

#include <zip.h>

#include <utility>

namespace orvessa {

namespace {

// The Unix file type bits of an entry's external attributes (their upper half).
constexpr uint32_t kUnixTypeMask = 0170000;
constexpr uint32_t kUnixSymbolicLink = 0120000;

}  // namespace

ZipReadStream::ZipReadStream(KZipTool::Archive archive) : archive_(std::move(archive)) {
  const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  // A negative count, libzip's answer for a null archive, becomes 0 rather than a huge unsigned
  // number.
  count_ = count > 0 ? static_cast<uint64_t>(count) : 0;
}

ZipReadStream::~ZipReadStream() {
  // The destructor body runs before the members go, so the entry's data is closed while archive_
  // is still open.
  CloseData();
}

std::unique_ptr<ZipReadStream> ZipReadStream::Open(const std::string& path,
                                                   const std::string& password,
                                                   std::string& error) {
  int code = 0;
  KZipTool::Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
  if (!archive) {
    error = code == ZIP_ER_NOZIP ? std::string("not a zip archive") : ZipOpenErrorText(code);
    return nullptr;
  }
  if (!password.empty() && zip_set_default_password(archive.get(), password.c_str()) != 0) {
    error = zip_strerror(archive.get());
    return nullptr;
  }
  return std::unique_ptr<ZipReadStream>(new ZipReadStream(std::move(archive)));
}

void ZipReadStream::CloseData() {
  if (data_ != nullptr) zip_fclose(data_);
  data_ = nullptr;
}

std::optional<ZipReadStream::Entry> ZipReadStream::NextEntry() {
  CloseData();
  if (next_ >= count_) return std::nullopt;
  // The cursor moves before the header is read, so an entry with a problem cannot stall the walk:
  // the next call goes on to the one after it.
  current_ = next_++;
  Entry entry;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_.get(), current_, ZIP_FL_ENC_GUESS, &stat) != 0) {
    entry.problem = zip_strerror(archive_.get());
    return entry;
  }
  if ((stat.valid & ZIP_STAT_NAME) != 0 && stat.name != nullptr) entry.name = stat.name;
  if ((stat.valid & ZIP_STAT_SIZE) == 0) {
    entry.problem = "the entry states no size";
    return entry;
  }
  entry.size = stat.size;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive_.get(), current_, 0, &system, &attributes) == 0 &&
      system == ZIP_OPSYS_UNIX) {
    // The Unix mode sits in the upper 16 bits: 0xA1FF0000 shifts to octal 0120777, masks to
    // 0120000 and counts as a link.
    entry.isSymbolicLink = ((attributes >> 16) & kUnixTypeMask) == kUnixSymbolicLink;
  }
  return entry;
}

bool ZipReadStream::OpenData(std::string& error) {
  CloseData();
  data_ = zip_fopen_index(archive_.get(), current_, 0);
  if (data_ == nullptr) {
    error = zip_strerror(archive_.get());
    return false;
  }
  return true;
}

int64_t ZipReadStream::Read(std::span<uint8_t> buffer, std::string& error) {
  if (data_ == nullptr) {
    error = "the entry's data is not open";
    return -1;
  }
  const zip_int64_t got = zip_fread(data_, buffer.data(), buffer.size());
  if (got < 0) error = zip_file_strerror(data_);
  return got;
}

}  // namespace orvessa
