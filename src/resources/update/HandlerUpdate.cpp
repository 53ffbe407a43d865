#include "resources/update/HandlerUpdate.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/helper/Md5Hex.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/app/Debug.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {

namespace {

constexpr const char* kWho = "HandlerUpdate";

// Writes the bytes onto `target` (its folder made when missing) so that a failure leaves what
// it held; the error text on failure.
std::optional<std::string> Store(const std::string& target, const std::vector<uint8_t>& bytes) {
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, failure)) {
    std::filesystem::create_directories(folder, failure);
    if (failure) return "cannot create the folder " + folder.string() + ": " + failure.message();
  }
  engine::AtomicWriteError error;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!engine::WriteFileAtomically(target, text, error)) return error.reason;
  return std::nullopt;
}

}  // namespace

HandlerUpdate::HandlerUpdate(lua::LuaFunction callback) : callback_(std::move(callback)) {}

bool HandlerUpdate::Handle(int32_t rltCode, TaskBase& task) {
  std::string md5;
  task.SetfinishedCode(rltCode);
  if (rltCode == 1) {
    const int32_t result = Check(task, md5);
    if (result != 1) {
      task.SetfinishedCode(result);
      md5.clear();
    }
  }
  if (!callback_.IsEmpty()) callback_.Call({lua::Value(task.finishedCode()), lua::Value(md5)});
  return false;
}

int32_t HandlerUpdate::Check(TaskBase& task, std::string& md5) const {
  const TaskData data = task.GetData();
  if (data) {
    if (task.len() != static_cast<int64_t>(data->size())) return 4;
    const std::optional<std::string> target = persistent_files::Confine(task.path(), kWho);
    std::optional<std::string> failure =
        target ? Store(*target, *data) : std::optional<std::string>("the path was refused");
    if (failure) {
      engine::Debug::LogWarning(Format("Dnfile {0} failed, {1}", task.path(), *failure));
      return 3;
    }
    md5 = Md5Hex(std::span<const uint8_t>(*data));
    return 1;
  }
  // Only read for its checksum: the file may lie wherever GetMD5 reads.
  const std::optional<std::string> target =
      persistent_files::Confine(task.path(), persistent_files::Access::Read, kWho);
  if (!target) return 3;
  std::error_code missing;
  if (!std::filesystem::is_regular_file(*target, missing)) return 3;
  try {
    md5 = Md5HexOfFile(*target);
  } catch (const std::runtime_error&) {
    return 3;
  }
  return 1;
}

bool HandlerUpdate::HandleDirect(const TaskData& bytes) {
  (void)bytes;
  return false;
}

}  // namespace orvessa
