#include "resources/update/UnpackTask.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/entry/KSGame.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "resources/update/ArchiveUnpacker.h"
#include "resources/update/EntryRoutines.h"
#include "resources/update/PersistentFiles.h"
#include "resources/update/UnpackSettings.h"

namespace orvessa {

namespace {

namespace fs = std::filesystem;

// The fixed settings of every archive: no password, existing files kept, the archive deleted
// after an unpack without errors.
const std::string kPassword;
constexpr bool kOverwrite = false;
constexpr bool kRemoveAfterUnpack = true;

}  // namespace

UnpackTask::UnpackTask(int32_t index, std::string packFile, lua::LuaFunction endAction,
                       lua::LuaFunction updateAction)
    : index_(index),
      packFile_(std::move(packFile)),
      endAction_(std::move(endAction)),
      updateAction_(std::move(updateAction)) {}

void UnpackTask::Start() {
  // An earlier run that has reported may still wait to delete the archive: it goes too, so
  // that it cannot delete the archive under the new run.
  StopRoutine();
  isCompleted_ = false;
  std::shared_ptr<UnpackTask> self = weak_from_this().lock();
  if (!self) {
    engine::Debug::LogError("UnpackTask.Start: the task is not held by a shared pointer");
    return;
  }
  routine_ = StartOnEntry("UnpackTask.Start", Unpack(std::move(self)));
}

void UnpackTask::Stop() {
  if (!isCompleted_) StopRoutine();
}

void UnpackTask::StopRoutine() {
  if (!routine_) return;
  // The routine holds this task; it may hold the last reference.
  const std::shared_ptr<UnpackTask> keep = weak_from_this().lock();
  const engine::RoutineHandle routine = routine_;
  routine_ = {};
  if (KSGame* entry = KSGame::Instance()) entry->StopRoutine(routine);
}

void UnpackTask::ReportProgress(uint64_t archiveBytes, uint64_t entryBytes) const {
  if (updateAction_.IsEmpty()) return;
  updateAction_.Call({lua::Value(static_cast<int64_t>(archiveBytes / 1000)),
                      lua::Value(static_cast<int64_t>(entryBytes / 1000))});
}

void UnpackTask::ReportEnd(int32_t errorCode) const {
  if (endAction_.IsEmpty()) return;
  endAction_.Call({lua::Value(index_), lua::Value(errorCode)});
}

engine::Routine UnpackTask::Unpack(std::shared_ptr<UnpackTask> task) {
  engine::Debug::Log(Format("unzip  zipfname:{0}\n", persistent_files::Join(task->packFile_)));
  int32_t errorCode = 0;
  std::optional<std::string> archivePath;
  std::error_code folderError;
  // Without the target folder there is nothing to unpack into: the archive reports 0.
  if (fs::is_directory(engine::Application::PersistentDataPath(), folderError)) {
    archivePath =
        persistent_files::Confine(task->packFile_, persistent_files::Access::Remove, "UnpackTask");
    std::optional<ArchiveUnpacker> unpacker;
    if (archivePath) {
      unpacker.emplace(*archivePath, kOverwrite, UnpackSettings::Current().maxUnpackedBytes);
    }
    if (!unpacker || !unpacker->Open(kPassword)) {
      errorCode = 1;
    } else {
      while (const std::optional<ArchiveUnpacker::Outcome> outcome = unpacker->UnpackNext()) {
        if (outcome->failed) errorCode = 1;
        if (outcome->isFile) task->ReportProgress(unpacker->ArchiveSize(), outcome->size);
        auto wait = engine::Yield::NextFrame();
        co_yield std::move(wait);
      }
    }
  }
  task->ReportEnd(errorCode);
  task->isCompleted_ = true;
  auto wait = engine::Yield::NextFrame();
  co_yield std::move(wait);

  task->routine_ = {};
  if (errorCode == 0 && kRemoveAfterUnpack && archivePath) {
    std::error_code removeError;
    fs::remove(*archivePath, removeError);
    if (removeError) {
      engine::Debug::LogError(Format("UnpackTask: cannot delete the unpacked archive '{0}': {1}\n",
                                     *archivePath, removeError.message()));
    }
  }
}

}  // namespace orvessa
