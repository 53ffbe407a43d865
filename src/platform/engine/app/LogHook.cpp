/*
 * Keeps the listeners in a list that is never edited once published: changes build a copy under
 * the lock and swap it in, while a raise walks the list it took. The entries themselves are shared
 * between old and new lists, so marking one as removed also reaches raises already under way.
 */
#include "platform/engine/app/LogHook.h"

#include <algorithm>
#include <utility>

namespace engine {

LogHook::ListenerId LogHook::Add(Listener listener) {
  if (!listener) return 0;
  std::lock_guard lock(mutex_);
  auto entry = std::make_shared<Entry>();
  entry->id = nextId_++;
  entry->listener = std::move(listener);
  auto entries = std::make_shared<Entries>(*entries_);
  entries->push_back(entry);
  entries_ = std::move(entries);
  return entry->id;
}

bool LogHook::Remove(ListenerId id) {
  std::lock_guard lock(mutex_);
  const auto found =
      std::find_if(entries_->begin(), entries_->end(),
                   [id](const std::shared_ptr<Entry>& entry) { return entry->id == id; });
  if (found == entries_->end()) return false;
  (*found)->removed = true;
  // The iterator belongs to the old list, so its offset is carried over: the second listener gives
  // offset 1 in the copy too.
  auto entries = std::make_shared<Entries>(*entries_);
  entries->erase(entries->begin() + (found - entries_->begin()));
  entries_ = std::move(entries);
  return true;
}

void LogHook::Clear() {
  std::lock_guard lock(mutex_);
  for (const std::shared_ptr<Entry>& entry : *entries_) entry->removed = true;
  entries_ = std::make_shared<const Entries>();
}

std::size_t LogHook::Count() const {
  std::lock_guard lock(mutex_);
  return entries_->size();
}

void LogHook::Raise(const std::string& message, const std::string& stackText, LogType type) const {
  std::shared_ptr<const Entries> snapshot;
  {
    // Holding the lock during the calls would deadlock a listener that calls Add or Remove.
    std::lock_guard lock(mutex_);
    snapshot = entries_;
  }
  for (const std::shared_ptr<Entry>& entry : *snapshot) {
    if (!entry->removed) entry->listener(message, stackText, type);
  }
}

}  // namespace engine
