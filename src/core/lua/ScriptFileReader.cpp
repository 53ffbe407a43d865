#include "core/lua/ScriptFileReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/app/Application.h"

namespace orvessa {
namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<Bytes> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

fs::path PersistentCopy(const std::string& relativePath) {
  return fs::path(engine::Application::PersistentDataPath()) / relativePath;
}

fs::path StreamingCopy(const std::string& relativePath) {
  return fs::path(engine::Application::StreamingAssetsPath()) / relativePath;
}

}  // namespace

std::optional<Bytes> ScriptFileReader::Read(const std::string& relativePath) {
  if (relativePath.empty()) return std::nullopt;
  const fs::path persistent = PersistentCopy(relativePath);
  if (IsFile(persistent)) return ReadWhole(persistent);
  const fs::path streaming = StreamingCopy(relativePath);
  if (IsFile(streaming)) return ReadWhole(streaming);
  return std::nullopt;
}

bool ScriptFileReader::IsStreamingAssetsExists(const std::string& relativePath) {
  return !relativePath.empty() && IsFile(StreamingCopy(relativePath));
}

}  // namespace orvessa
