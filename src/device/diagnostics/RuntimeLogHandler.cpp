/*
 * Keeps captured log entries in a ring and recycles them through a pool. Add takes an entry from
 * the pool or makes one, and TakeTextsInto drains the texts and returns the entries. Public
 * members lock the mutex themselves; Slot and PopOldestInto expect it to be held already.
 */
#include "device/diagnostics/RuntimeLogHandler.h"

#include <utility>

namespace orvessa {

namespace {

// The most entries that wait before the oldest are dropped, and how many go then.
constexpr std::size_t kMaxEntries = 1000;
constexpr std::size_t kDroppedAtOnce = 100;

}  // namespace

// One slot more than the limit, because Add stores the new entry before it drops old ones: entry
// 1001 still finds a free slot, then 100 go and 901 remain.
RuntimeLogHandler::RuntimeLogHandler() : _errorInfoQueue(kMaxEntries + 1) {
  _infoPool.reserve(kMaxEntries + 1);
}

bool RuntimeLogHandler::IsActived() const {
  std::lock_guard lock(mutex_);
  return isActived_;
}

void RuntimeLogHandler::SetIsActived(bool actived) {
  std::lock_guard lock(mutex_);
  isActived_ = actived;
}

int32_t RuntimeLogHandler::Count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int32_t>(count_);
}

std::vector<std::shared_ptr<DebugInfo>> RuntimeLogHandler::LogInfos() const {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<DebugInfo>> infos;
  infos.reserve(count_);
  for (std::size_t i = 0; i < count_; ++i) {
    infos.push_back(
        std::make_shared<DebugInfo>(*_errorInfoQueue[(head_ + i) % _errorInfoQueue.size()]));
  }
  return infos;
}

void RuntimeLogHandler::Add(engine::LogType type, std::string_view info,
                            std::string_view stacktrace) {
  std::lock_guard lock(mutex_);
  if (!isActived_) return;
  // Counted after the switch is checked, so messages refused while capture is off leave no gap in
  // the numbering.
  ++_maxIndex;
  std::shared_ptr<DebugInfo> entry;
  if (_infoPool.empty()) {
    entry = std::make_shared<DebugInfo>();
  } else {
    entry = std::move(_infoPool.back());
    _infoPool.pop_back();
  }
  entry->type = type;
  entry->index = _maxIndex;
  entry->UpdateText(info, stacktrace);
  Slot(count_) = std::move(entry);
  ++count_;
  if (count_ > kMaxEntries) {
    for (std::size_t i = 0; i < kDroppedAtOnce; ++i) PopOldestInto(_infoPool);
  }
}

void RuntimeLogHandler::ClearAll() {
  std::lock_guard lock(mutex_);
  while (count_ > 0) {
    // Releases the entry, since advancing the head alone would leave the slot holding it.
    Slot(0).reset();
    head_ = (head_ + 1) % _errorInfoQueue.size();
    --count_;
  }
}

void RuntimeLogHandler::TakeTextsInto(std::string& buffer) {
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < count_; ++i) {
    buffer += Slot(i)->context;
    buffer += '\n';
  }
  while (count_ > 0) PopOldestInto(_infoPool);
}

// Position 0 is the oldest entry and position count_ the next free slot. With the head at 1000,
// position 1 wraps to slot 0.
std::shared_ptr<DebugInfo>& RuntimeLogHandler::Slot(std::size_t position) {
  return _errorInfoQueue[(head_ + position) % _errorInfoQueue.size()];
}

void RuntimeLogHandler::PopOldestInto(std::vector<std::shared_ptr<DebugInfo>>& target) {
  target.push_back(std::move(Slot(0)));
  head_ = (head_ + 1) % _errorInfoQueue.size();
  --count_;
}

}  // namespace orvessa
