#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of C++ listeners called in the order they were added. A listener may add or
// remove listeners (itself included) while the signal fires: removed ones are skipped, added
// ones wait for the next firing. A listener may even destroy the signal: the firing goes on
// over the listeners it had.
//
// Firing allocates nothing: while any firing runs, removals only mark their entry and the list
// is compacted when the outermost firing ends, so the entries a firing walks stay in place.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;
  ~Signal() = default;

  int Add(Listener listener) {
    if (!state_) state_ = std::make_shared<State>();
    const int id = ++state_->lastId;
    state_->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(listener), true}));
    ++state_->liveCount;
    return id;
  }
  void Remove(int id) {
    if (!state_) return;
    for (const auto& entry : state_->entries) {
      if (entry->id == id && entry->live) {
        entry->live = false;
        --state_->liveCount;
        state_->removed = true;
        state_->Compact();
        return;
      }
    }
  }
  void Clear() {
    if (!state_) return;
    for (const auto& entry : state_->entries) entry->live = false;
    state_->liveCount = 0;
    state_->removed = true;
    state_->Compact();
  }
  size_t Count() const { return state_ ? state_->liveCount : 0; }

  void Fire(Args... args) const {
    if (!state_ || state_->liveCount == 0) return;
    // Held here so the entries outlive a listener that destroys the signal.
    const std::shared_ptr<State> state = state_;
    const FiringScope firing(*state);
    const size_t count = state->entries.size();  // listeners added now wait for the next firing
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = *state->entries[i];
      if (entry.live) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
    bool live;
  };

  struct State {
    // Entries are held by pointer so a listener stays where it is while the list grows.
    std::vector<std::unique_ptr<Entry>> entries;
    size_t liveCount = 0;
    int firings = 0;
    int lastId = 0;
    bool removed = false;  // some entries wait to be dropped

    // Drops the removed entries unless a firing is walking the list.
    void Compact() {
      if (firings > 0 || !removed) return;
      removed = false;
      std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return !entry->live; });
    }
  };

  // Counts a firing for its whole extent, a listener that throws included.
  class FiringScope {
   public:
    explicit FiringScope(State& state) : state_(state) { ++state_.firings; }
    ~FiringScope() {
      --state_.firings;
      state_.Compact();
    }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;

   private:
    State& state_;
  };

  std::shared_ptr<State> state_;
};

}  // namespace engine
