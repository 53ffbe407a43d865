#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Internal.h"
#include "device/diagnostics/DebugInfo.h"
#include "device/diagnostics/Debugger.h"
#include "platform/engine/app/LogType.h"

namespace orvessa {

// The queue of captured log entries between the capture on the main thread and the log
// file's writer thread, oldest first, with a pool of entries to reuse. Holds at most 1000:
// the entry that passes that drops the 100 oldest into the pool. Every member takes the
// queue's lock, so it may be called from either thread.
class RuntimeLogHandler {
 public:
  RuntimeLogHandler();

  // The capture switch: Add does nothing while it is off. On when made.
  bool IsActived() const;
  void SetIsActived(bool actived);

  // How many entries wait.
  ORVESSA_PROPERTY int32_t Count() const;
  // Copies of the waiting entries, oldest first: the queue's own entries are pooled and read by
  // the writer thread, so the scripts get entries of their own.
  ORVESSA_PROPERTY std::vector<std::shared_ptr<DebugInfo>> LogInfos() const;

  // Queues the message as the next entry (index: one more than the last), reusing a pooled
  // entry when there is one; nothing while capture is off.
  void Add(engine::LogType type, std::string_view info, std::string_view stacktrace);
  // Empties the queue; its entries are not pooled.
  void ClearAll();

 private:
  friend class Debugger::Worker;

  // Appends each waiting entry's text and a line end to `buffer`, empties the queue and pools
  // the entries: the writer's pass.
  void TakeTextsInto(std::string& buffer);

  std::shared_ptr<DebugInfo>& Slot(std::size_t position);
  void PopOldestInto(std::vector<std::shared_ptr<DebugInfo>>& target);

  mutable std::mutex mutex_;
  bool isActived_ = true;
  int32_t _maxIndex = 0;
  // The queue as a ring over fixed storage, so queueing never allocates.
  std::vector<std::shared_ptr<DebugInfo>> _errorInfoQueue;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  std::vector<std::shared_ptr<DebugInfo>> _infoPool;
};

}  // namespace orvessa
