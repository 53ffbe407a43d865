#include "resources/update/FileMd5.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>

#include <nettle/md5.h>

#include "core/helper/Md5Hex.h"

namespace orvessa {

FileMd5::FileMd5() : context_(std::make_unique<md5_ctx>()) {
  md5_init(context_.get());
}

FileMd5::~FileMd5() {
  Close();
}

bool FileMd5::Open(const std::string& path) {
  Close();
  md5_init(context_.get());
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
    md5_update(context_.get(), count, buffer_.data());
    position_ += static_cast<int64_t>(count);
  }
  return count;
}

std::string FileMd5::Finish() {
  Close();
  uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(context_.get(), sizeof digest, digest);
  return Md5HexOfDigest(std::span<const uint8_t, MD5_DIGEST_SIZE>(digest));
}

void FileMd5::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::optional<std::string> FileMd5::OfFile(const std::string& path, std::string& error) {
  FileMd5 sum;
  if (!sum.Open(path)) {
    error = sum.Error();
    return std::nullopt;
  }
  while (sum.ReadBlock() > 0) {
  }
  if (!sum.Error().empty()) {
    error = sum.Error();
    return std::nullopt;
  }
  return sum.Finish();
}

}  // namespace orvessa
