#include "resources/update/FileMd5.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>

namespace orvessa {

FileMd5::FileMd5() = default;

FileMd5::~FileMd5() {
  Close();
}

bool FileMd5::Open(const std::string& path) {
  Close();
  stream_ = Md5Stream();
  position_ = 0;
  total_ = 0;
  error_.clear();
  std::error_code failure;
  if (!std::filesystem::is_regular_file(path, failure)) {
    error_ = "Could not find file '" + path + "'";
    return false;
  }
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) {
    error_ = "Could not open file '" + path + "': " + std::strerror(errno);
    return false;
  }
  const auto size = std::filesystem::file_size(path, failure);
  total_ = failure ? 0 : static_cast<int64_t>(size);
  buffer_.resize(kBlockSize);
  return true;
}

size_t FileMd5::ReadBlock() {
  if (!file_) return 0;
  const size_t count = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (count == 0 && std::ferror(file_))
    error_ = std::string("read failed: ") + std::strerror(errno);
  if (count > 0) {
    stream_.Update(std::span<const uint8_t>(buffer_.data(), count));
    position_ += static_cast<int64_t>(count);
  }
  return count;
}

std::string FileMd5::Finish() {
  Close();
  return stream_.HexDigest();
}

void FileMd5::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace orvessa
