#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/settings/SimpleConfig.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"

namespace orvessa {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogFilePrefix = "output_log_";
// The log-file writer stamps its files with the local time as yyMMddHHmmss.
constexpr size_t kLogFileTimeDigits = 12;
constexpr std::string_view kLogFileSuffix = ".txt";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Newest first: the file just started, the one before it, the one before that.
constexpr std::array<const char*, 3> kRecordKeys = {"Log1", "Log2", "Log3"};

// The whole file as text without its byte-order mark; the empty text, after an error line,
// when it cannot be read.
std::string ReadRecordText(const fs::path& path) {
  std::error_code error;
  std::ifstream stream;
  if (fs::is_regular_file(path, error)) stream.open(path, std::ios::binary);
  std::string text;
  if (stream) text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  if (!stream.is_open() || stream.bad()) {
    Log::Error("Helper.HandleLogDefine: cannot read '{0}'; the log-file record starts over",
               path.string());
    return {};
  }
  if (std::string_view(text).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.erase(0, kByteOrderMark.size());
  }
  return text;
}

// Replaced as a whole, so a failed or interrupted write leaves the previous record whole.
void WriteRecordText(const fs::path& path, const std::string& text) {
  engine::AtomicWriteError error;
  if (engine::WriteFileAtomically(path, text, error)) return;
  if (error.step == engine::AtomicWriteError::Step::WriteTemporary) {
    Log::Error("Helper.HandleLogDefine: cannot write '{0}'", error.temporary.string());
  } else {
    Log::Error("Helper.HandleLogDefine: cannot replace '{0}': {1}", path.string(), error.reason);
  }
}

// The part after the last folder separator of either kind.
std::string FileNamePart(std::string_view path) {
  const size_t separator = path.find_last_of("/\\");
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

void DeleteLogFile(const fs::path& path) {
  std::error_code error;
  // A file that is already gone is not an error.
  if (!fs::is_regular_file(path, error)) return;
  if (!fs::remove(path, error) && error) {
    Log::Error("Helper.HandleLogDefine: cannot delete '{0}': {1}", path.string(), error.message());
  }
}

}  // namespace

bool Helper::IsLogFileName(std::string_view name) {
  if (name.size() != kLogFilePrefix.size() + kLogFileTimeDigits + kLogFileSuffix.size()) {
    return false;
  }
  if (!name.starts_with(kLogFilePrefix) || !name.ends_with(kLogFileSuffix)) return false;
  const std::string_view time = name.substr(kLogFilePrefix.size(), kLogFileTimeDigits);
  for (const char c : time) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void Helper::HandleLogDefine(const std::string& logFilePath) {
  const std::string newName = FileNamePart(logFilePath);
  const fs::path folder = engine::Application::PersistentDataPath();
  const fs::path recordPath = folder / LogDefineFile;

  SimpleConfig record;
  std::error_code error;
  if (fs::exists(recordPath, error)) {
    record.LoadString(Helper::Base64Decode(ReadRecordText(recordPath)), LogDefineFile);
  }
  std::array<std::string, kRecordKeys.size()> recorded;
  for (size_t i = 0; i < kRecordKeys.size(); ++i) recorded[i] = record.Get(kRecordKeys[i], "");

  const std::array<std::string, kRecordKeys.size()> kept = {newName, recorded[0], recorded[1]};
  const std::string& oldest = recorded[2];
  // A name that is still kept (a restart within the same second) stays on the device.
  const bool stillKept = oldest == kept[0] || oldest == kept[1] || oldest == kept[2];
  if (!oldest.empty() && !stillKept) {
    // The record is a text anyone can edit: only a name the log-file writer makes is deleted,
    // so nothing but a log file inside the log folder can ever go.
    if (IsLogFileName(oldest)) {
      DeleteLogFile(folder / oldest);
    } else {
      Log::Error("Helper.HandleLogDefine: {0} of '{1}' is '{2}', not a log file; it is not deleted",
                 kRecordKeys[2], recordPath.string(), oldest);
    }
  }

  for (size_t i = 0; i < kRecordKeys.size(); ++i) record.SetEx(kRecordKeys[i], kept[i]);
  WriteRecordText(recordPath, std::string(kByteOrderMark) + record.SaveString());
}

}  // namespace orvessa
