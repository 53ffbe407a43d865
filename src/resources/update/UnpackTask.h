#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "core/Internal.h"

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// One archive of the unpacking queue: a zip file in the persistent data folder, unpacked into
// that folder one entry per frame by a routine on the entry component. Every file entry is
// reported to the progress function (archive size ÷ 1000, entry size ÷ 1000); at the end the
// end function hears (index, error code): 0 when every entry was written or skipped, 1 when
// one failed or the archive could not be read. An archive without errors is deleted one frame
// after its end call; one with errors stays. Existing files keep their content.
//
// Held by a shared pointer: the running routine holds its task. Main thread only.
class UnpackTask : public std::enable_shared_from_this<UnpackTask> {
 public:
  // `index` counts the archive's place in the list from 1; `packFile` is relative to the
  // persistent data folder. Either function may be nil (nothing is called then).
  UnpackTask(int32_t index, std::string packFile, lua::LuaFunction endAction,
             lua::LuaFunction updateAction);

  // Stops an earlier run of this task and unpacks the archive anew.
  void Start();
  // Stops the running unpack when it has not reported yet: no end call, the archive stays.
  void Stop();
  // The end function has been called.
  ORVESSA_PROPERTY bool IsCompleted() const { return isCompleted_; }

 private:
  static engine::Routine Unpack(std::shared_ptr<UnpackTask> task);
  // Stops the routine of this task, if one runs, and forgets it.
  void StopRoutine();
  void ReportProgress(uint64_t archiveBytes, uint64_t entryBytes) const;
  void ReportEnd(int32_t errorCode) const;

  int32_t index_;
  std::string packFile_;
  lua::LuaFunction endAction_;
  lua::LuaFunction updateAction_;
  bool isCompleted_ = false;
  engine::RoutineHandle routine_;
};

}  // namespace orvessa
