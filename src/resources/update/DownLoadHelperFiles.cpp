/*
 * Implements the toolkit's file, checksum, path-text and device helpers, which keep no state
 * between calls. Operations that write, move, delete, create or hash by path first confine their
 * argument and touch the disk only through the confined result; a refusal becomes an exception,
 * false, 1 or an early return, depending on the function. The path-splitting functions work on the
 * text alone, with '/' as the separator. The std::filesystem calls report failures through an
 * error code, which each function turns into its own result.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/helper/Md5Hex.h"
#include "core/helper/TextFormat.h"
#include "core/helper/TextUnits.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/NetworkInterfaces.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace fs = std::filesystem;

namespace {

// The file-name part of a path: everything after its last '/'.
std::string_view FileNameOf(std::string_view path) {
  // "a/b.txt" gives "b.txt"; a path ending in '/' gives an empty name.
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Where the extension of a file name starts (its last '.'), npos when it has none. A name
// ending in '.' has none either.
size_t ExtensionStart(std::string_view name) {
  // In "a.tar.gz" the last dot is at index 5, so the extension is ".gz"; for ".cfg" the whole name
  // is the extension.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return std::string_view::npos;
  return dot;
}

// The error code is dropped, so a path whose status cannot be read counts as no file, as does a
// folder.
bool IsFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The round trip through UTF-16 is what replaces bytes that are not valid UTF-8.
std::string Utf8Text(std::string_view bytes) {
  return TextUnits::FromUtf16(TextUnits::ToUtf16(bytes));
}

// A view without a copy; the bytes must outlive it.
std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::string DownLoadHelper::GetMD5(std::span<const uint8_t> bytes, int64_t offset) {
  // An offset equal to the size passes and hashes an empty range: with 10 bytes, 10 is accepted
  // and 11 refused.
  if (offset < 0 || static_cast<uint64_t>(offset) > bytes.size()) {
    engine::Debug::LogError(Format("GetMD5: the offset {0} lies outside the {1} bytes", offset,
                                   static_cast<uint64_t>(bytes.size())));
    return {};
  }
  return Md5Hex(bytes.subspan(static_cast<size_t>(offset)));
}

std::string DownLoadHelper::GetMD5(const std::string& path) {
  const std::optional<std::string> full =
      persistent_files::Confine(path, persistent_files::Access::Read, "GetMD5");
  if (!full) throw std::runtime_error("GetMD5: refused the path '" + path + "'");
  if (!IsFile(*full)) return {};
  return Md5HexOfFile(*full);
}

std::string DownLoadHelper::GetMD5Large(const std::string& path) {
  return GetMD5(path);
}

std::string DownLoadHelper::GetTextMD5(std::string_view text) {
  return Md5Hex(text);
}

std::string DownLoadHelper::Bytes2String(std::span<const uint8_t> bytes) {
  return Utf8Text(AsText(bytes));
}

std::string DownLoadHelper::LoadTextFile(const std::string& path) {
  const std::shared_ptr<HotBytesLoader> loader = HotBytesLoader::Load(path, LoaderMode::Sync);
  const bool loaded = !loader->IsError();
  // Both results are taken while the loader is still held; nothing reads it after Release.
  const SharedBytes bytes = loader->Bytes();
  // Given back before the check, so a missing file does not keep its loader alive.
  loader->Release();
  // The assertion throws on failure, so the dereference below is reached only with bytes present.
  Debuger::Assert(loaded && bytes != nullptr, "Something wrong or Not exist text: {0}", path);
  return Utf8Text(AsText(*bytes));
}

void DownLoadHelper::SaveTextFile(const std::string& text, const std::string& relativePath) {
  const std::optional<std::string> full = persistent_files::Confine(relativePath, "SaveTextFile");
  if (!full) throw std::runtime_error("SaveTextFile: refused the path '" + relativePath + "'");
  engine::AtomicWriteError error;
  if (!engine::WriteFileAtomically(*full, text, error)) {
    throw std::runtime_error("SaveTextFile: cannot write '" + *full + "': " + error.reason);
  }
  // The checksum serves the log line only, so it is not computed at lower log levels.
  if (AppDefine::UILog > 1) {
    Log::Info("==== Write message dump to {0}, MD5:{1}\n", *full, Md5Hex(text));
  }
}

std::string DownLoadHelper::GetDocumentPath(const std::string& relativePath) {
  return persistent_files::Join(relativePath);
}

std::string DownLoadHelper::GetDirectoryName(const std::string& path) {
  // "a/b/c.txt" gives "a/b", and "a//b" gives "a" because the trailing slashes are stripped. "/a"
  // strips down to nothing and gives "/", while "///" gives "".
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  std::string directory = path.substr(0, slash);
  while (!directory.empty() && directory.back() == '/') directory.pop_back();
  // A path right below the root has the root as its directory; the root itself has none.
  if (directory.empty()) return path.find_first_not_of('/') == std::string::npos ? "" : "/";
  return directory;
}

std::string DownLoadHelper::GetFileBase(const std::string& path) {
  const std::string_view name = FileNameOf(path);
  // Cuts at the last dot even when it ends the name, unlike ExtensionStart: "name." gives "name"
  // here and "" from GetFileExt. "a.tar.gz" gives "a.tar".
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string DownLoadHelper::GetFileName(const std::string& path) {
  return std::string(FileNameOf(path));
}

std::string DownLoadHelper::GetFileExt(const std::string& path) {
  const std::string_view name = FileNameOf(path);
  const size_t start = ExtensionStart(name);
  // npos needs its own branch, since substr would throw for a start beyond the end.
  return start == std::string_view::npos ? std::string() : std::string(name.substr(start));
}

// A relative path is resolved against the process's current directory, not the persistent data
// folder; the same holds for IsDirExist.
bool DownLoadHelper::IsFileExist(const std::string& fullPath) {
  return IsFile(fullPath);
}

bool DownLoadHelper::IsDirExist(const std::string& fullPath) {
  std::error_code error;
  return fs::is_directory(fullPath, error);
}

void DownLoadHelper::CreateDir(const std::string& fullPath) {
  const std::optional<std::string> full = persistent_files::Confine(fullPath, "CreateDir");
  if (!full) return;
  std::error_code error;
  fs::create_directories(*full, error);
  // Only the error code tells a failure: create_directories also returns false when the folder
  // already exists.
  if (error) engine::Debug::LogError(Format("Error:{0}\n", error.message()));
}

bool DownLoadHelper::DeleteFile(const std::string& fullPath) {
  const std::optional<std::string> full =
      persistent_files::Confine(fullPath, persistent_files::Access::Remove, "DeleteFile");
  if (!full || !IsFile(*full)) return false;
  std::error_code error;
  // remove returns false without an error code when the file has vanished since the check above,
  // hence the fallback text in the log line.
  if (!fs::remove(*full, error) || error) {
    engine::Debug::LogError(
        Format("Error:{0}\n", error ? error.message() : std::string("the file was not removed")));
    return false;
  }
  return true;
}

std::string DownLoadHelper::DeleteDir(const std::string& relativePath) {
  // The returned text is joined from the argument as given, while the deletion uses the confined
  // path, so the two may be spelled differently.
  std::string fullPath = engine::Application::PersistentDataPath() + "/" + relativePath;
  const std::optional<std::string> confined =
      persistent_files::Confine(relativePath, persistent_files::Access::Remove, "DeleteDir");
  if (!confined) return fullPath;
  std::error_code error;
  if (!fs::is_directory(*confined, error)) return fullPath;
  fs::remove_all(*confined, error);
  // A failure can leave the folder partly deleted. The caller gets the same path either way and
  // learns of it only through the warning.
  if (error) {
    engine::Debug::LogWarning(
        Format("--- Delete dir failed:{0} {1} \n", fullPath, error.message()));
  }
  return fullPath;
}

int32_t DownLoadHelper::MoveFile(const std::string& relativeSource,
                                 const std::string& relativeTarget) {
  // The target is confined with Remove access like the source, because the rename may replace it.
  const std::optional<std::string> source =
      persistent_files::Confine(relativeSource, persistent_files::Access::Remove, "MoveFile");
  const std::optional<std::string> target =
      persistent_files::Confine(relativeTarget, persistent_files::Access::Remove, "MoveFile");
  if (!source || !target) return 1;
  std::error_code error;
  const fs::path targetFolder = fs::path(*target).parent_path();
  if (!targetFolder.empty() && !fs::is_directory(targetFolder, error)) {
    // The status check may leave an error code for a missing folder; this call sets the code anew,
    // so the steps below see only whether the creation worked.
    fs::create_directories(targetFolder, error);
  }
  // Without this check the rename would also move a folder; here a folder as source fails like a
  // missing file.
  if (!error && !IsFile(*source)) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
  }
  // The rename replaces an existing target in one step, so a move that fails leaves the
  // target as it was.
  if (!error) fs::rename(*source, *target, error);
  if (error) {
    engine::Debug::LogError(Format("Error:{0}\n", "MoveFile '" + relativeSource + "' to '" +
                                                      relativeTarget + "': " + error.message()));
    return 1;
  }
  return 0;
}

std::string DownLoadHelper::GetHostIP() {
  std::string last;
  for (const engine::NetworkInterface& networkInterface : engine::NetworkInterfaces::All()) {
    if (!networkInterface.supportsIPv4 || networkInterface.unicastAddresses.empty()) continue;
    for (const engine::UnicastAddress& address : networkInterface.unicastAddresses) {
      // Each hit overwrites the one before, so with two IPv4 interfaces the later one in the list
      // wins.
      if (address.isIPv4) last = address.text;
    }
  }
  return last;
}

void DownLoadHelper::OpenURL(const std::string& url) {
  engine::Application::OpenURL(url);
}

}  // namespace orvessa
