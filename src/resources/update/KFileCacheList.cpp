#include "resources/update/KFileCacheList.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/settings/KTool.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsciiText.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace fs = std::filesystem;

namespace {

// Each byte read as the character of the same number, as the list reads its lines.
std::string CharactersOfBytes(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) {
      text += byte;
    } else {
      text += static_cast<char>(0xC0 | (value >> 6));
      text += static_cast<char>(0x80 | (value & 0x3F));
    }
  }
  return text;
}

}  // namespace

KFileCacheList::KFileCacheList(const std::string& filePath, bool isMD5)
    : KFileCacheList(filePath, std::make_shared<Set>(), isMD5) {}

KFileCacheList::KFileCacheList(const std::string& filePath, std::shared_ptr<Set> set, bool isMD5)
    : path_(filePath), hashSet_(set ? std::move(set) : std::make_shared<Set>()), isMD5_(isMD5) {
  Open(filePath);
}

KFileCacheList::~KFileCacheList() {
  Dispose();
}

void KFileCacheList::Open(const std::string& filePath) {
  const std::optional<std::string> full = persistent_files::Confine(filePath, "KFileCacheList");
  if (!full) return;
  std::error_code error;
  if (fs::exists(*full, error) && !ReadLines(*full)) return;
  appendStream_ = std::fopen(full->c_str(), "ab");
  if (appendStream_ == nullptr) {
    engine::Debug::LogError(Format("KFileCacheList: cannot open '{0}' for appending: {1}", *full,
                                   std::strerror(errno)));
  }
}

bool KFileCacheList::ReadLines(const std::string& fullPath) {
  std::ifstream input(fullPath, std::ios::binary);
  const std::vector<char> bytes(std::istreambuf_iterator<char>(input), {});
  if (!input && !input.eof()) {
    engine::Debug::LogError(Format("KFileCacheList: cannot read '{0}'", fullPath));
    return false;
  }
  input.close();
  size_t lineStart = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    const std::string_view line(bytes.data() + lineStart, i - lineStart);
    hashSet_->insert(CharactersOfBytes(engine::ascii::Trim(line)));
    lineStart = i + 1;
  }
  if (lineStart != bytes.size()) {
    std::error_code error;
    fs::resize_file(fullPath, lineStart, error);
    if (error) {
      engine::Debug::LogError(Format("KFileCacheList: cannot cut the incomplete line of '{0}': {1}",
                                     fullPath, error.message()));
      return false;
    }
  }
  return true;
}

bool KFileCacheList::Add(std::string_view text) {
  if (appendStream_ == nullptr) {
    engine::Debug::LogError(Format("KFileCacheList: '{0}' is not open; nothing was added", path_));
    return false;
  }
  std::string key = isMD5_ ? KTool::MD5_16bit(text) : std::string(engine::ascii::Trim(text));
  if (hashSet_->contains(key)) return false;
  const std::string line = key + "\n";
  if (std::fwrite(line.data(), 1, line.size(), appendStream_) != line.size() ||
      std::fflush(appendStream_) != 0) {
    engine::Debug::LogError(
        Format("KFileCacheList: cannot append to '{0}': {1}", path_, std::strerror(errno)));
  }
  hashSet_->insert(std::move(key));
  return true;
}

bool KFileCacheList::Contains(std::string_view text) const {
  return hashSet_->contains(isMD5_ ? KTool::MD5_16bit(text) : std::string(text));
}

int32_t KFileCacheList::Count() const {
  return static_cast<int32_t>(hashSet_->size());
}

void KFileCacheList::Flush() {
  if (appendStream_ != nullptr) std::fflush(appendStream_);
}

void KFileCacheList::Dispose() {
  if (appendStream_ == nullptr) return;
  std::fclose(appendStream_);
  appendStream_ = nullptr;
}

}  // namespace orvessa
