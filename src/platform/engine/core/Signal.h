#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of C++ listeners called in the order they were added. A listener may add or
// remove listeners (itself included) while the signal fires: removed ones are skipped, added
// ones wait for the next firing.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    const int id = ++lastId_;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }
  void Remove(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->live = false;
        entries_.erase(it);
        return;
      }
    }
  }
  void Clear() {
    for (auto& entry : entries_) entry->live = false;
    entries_.clear();
  }
  size_t Count() const { return entries_.size(); }

  // Walks a copy of the list, so listeners may change it and even destroy the signal. The
  // copies come from a per-thread spare list and go back to it, so firing allocates nothing
  // once the spares have grown to the lists' sizes.
  void Fire(Args... args) const {
    Snapshot snapshot;
    snapshot.entries.assign(entries_.begin(), entries_.end());
    for (const auto& entry : snapshot.entries) {
      if (entry->live) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
    bool live;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  // A copy of the list borrowed from this thread's spares and given back, emptied, when done.
  struct Snapshot {
    Snapshot() {
      if (!Spares().empty()) {
        entries = std::move(Spares().back());
        Spares().pop_back();
      }
    }
    ~Snapshot() {
      entries.clear();
      Spares().push_back(std::move(entries));
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    Entries entries;
  };
  static std::vector<Entries>& Spares() {
    thread_local std::vector<Entries> spares;
    return spares;
  }
  Entries entries_;
  int lastId_ = 0;
};

}  // namespace engine
