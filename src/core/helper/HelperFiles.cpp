#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/helper/Helper.h"
#include "core/helper/PathConfinement.h"
#include "core/helper/ProductFolder.h"
#include "core/helper/TextUnits.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/PlatformKind.h"

namespace orvessa {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A script-given path: full or relative to the persistent data folder, and inside the
// persistent data folder, the dump folder or (on the main thread, which owns the resource
// module's roots) the application's resource folder. The hot-update resource folder lies in
// the persistent data folder. The receive thread's dumps go to the dump folder, so it never
// needs the resource roots.
std::optional<std::string> ConfineHelperPath(const std::string& path, std::string_view who) {
  std::vector<std::string> roots = {Helper::AppDataPath};
  if (engine::Application::IsMainThread()) {
    roots.push_back(ProductFolder());
  }
  return persistent_files::Confine(path, roots, who);
}

// The text as 7-bit ASCII: every character outside it becomes one '?'.
std::string AsciiOf(std::string_view text) {
  const std::u16string units = TextUnits::ToUtf16(text);
  std::string ascii;
  ascii.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit < 0x80) {
      ascii += static_cast<char>(unit);
      continue;
    }
    ascii += '?';
    // A surrogate pair is one character.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      ++i;
    }
  }
  return ascii;
}

// Makes the file's folder when it is missing; false (with the reason) when it cannot.
bool MakeParentFolder(const fs::path& file, std::string& reason) {
  std::error_code error;
  const fs::path folder = file.parent_path();
  if (folder.empty() || fs::is_directory(folder, error)) return true;
  fs::create_directories(folder, error);
  if (error) reason = error.message();
  return !error;
}

// The whole file, or none when it is no readable regular file (with the reason).
std::optional<std::string> ReadWholeFile(const fs::path& path, std::string& reason) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    reason = "no file at '" + path.string() + "'";
    return std::nullopt;
  }
  std::ifstream stream(path, std::ios::binary);
  std::string bytes;
  if (stream)
    bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  if (!stream.is_open() || stream.bad()) {
    reason = "cannot read '" + path.string() + "'";
    return std::nullopt;
  }
  return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes, std::string& reason) {
  if (!MakeParentFolder(path, reason)) return false;
  engine::AtomicWriteError error;
  if (engine::WriteFileAtomically(path, bytes, error)) return true;
  reason = error.reason;
  return false;
}

bool IsWindowsHost(engine::PlatformKind kind) {
  return kind == engine::PlatformKind::WindowsEditor || kind == engine::PlatformKind::WindowsPlayer;
}

}  // namespace

void Helper::InitAppDataPath() {
  if (IsWindowsHost(engine::Application::Platform())) {
    // The data folder's parent, written with '/' ("C:\\Game\\Data" gives "C:/Game").
    std::string folder = engine::Application::DataPath();
    std::replace(folder.begin(), folder.end(), '\\', '/');
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const size_t slash = folder.rfind('/');
    AppDataPath =
        slash == std::string::npos ? std::string() : folder.substr(0, slash == 0 ? 1 : slash);
  } else {
    AppDataPath = engine::Application::PersistentDataPath();
  }
}

std::string Helper::DumpFolder() {
  return AppDataPath.empty() ? engine::Application::PersistentDataPath() : AppDataPath;
}

bool Helper::SaveText(const std::string& path, std::string_view text, bool utf8) {
  const std::optional<std::string> full = ConfineHelperPath(path, "Helper.SaveText");
  if (!full) return false;
  const std::string bytes = utf8 ? std::string(kByteOrderMark) + std::string(text) : AsciiOf(text);
  std::string reason;
  if (WriteFile(*full, bytes, reason)) return true;
  engine::Debug::LogError("Helper.SaveText failed:" + reason);
  return false;
}

std::string Helper::LoadText(const std::string& path) {
  const std::optional<std::string> full = ConfineHelperPath(path, "Helper.LoadText");
  if (!full) return {};
  std::string reason;
  std::optional<std::string> bytes = ReadWholeFile(*full, reason);
  if (!bytes) {
    engine::Debug::LogError("Helper.LoadText failed:" + reason);
    return {};
  }
  std::string_view text = *bytes;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return TextUnits::FromUtf16(TextUnits::ToUtf16(text));
}

bool Helper::CopyFile(const std::string& source, const std::string& destination) {
  const std::optional<std::string> from = ConfineHelperPath(source, "Helper.CopyFile");
  const std::optional<std::string> to = ConfineHelperPath(destination, "Helper.CopyFile");
  if (!from || !to) return false;
  std::error_code error;
  if (!fs::exists(*from, error)) return true;
  std::string reason;
  const std::optional<std::string> bytes = ReadWholeFile(*from, reason);
  if (bytes && WriteFile(*to, *bytes, reason)) return true;
  engine::Debug::LogError("Helper.CopyFile failed:" + reason);
  return false;
}

}  // namespace orvessa
