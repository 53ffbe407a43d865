#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "marches/TroopsItemNotifyEventArgs.h"

namespace orvessa {

// A march's notification list: handlers that hear what the march does (TroopsItemNotifyType).
// A handler is known by the id Add gives. Adding and removing swap in a new list, so a
// handler may add or remove handlers (itself included) while it is called: the running Invoke
// goes on over the list it started with.
class TroopsItemNotify {
 public:
  using Handler = std::function<void(const std::shared_ptr<TroopsItemNotifyEventArgs>&)>;

  TroopsItemNotify() = default;
  TroopsItemNotify(const TroopsItemNotify&) = delete;
  TroopsItemNotify& operator=(const TroopsItemNotify&) = delete;

  // Adds a handler, called after those added before; the id Remove takes (0, and nothing
  // added, for an empty handler).
  int32_t Add(Handler handler);
  // Removes the handler of that id; false when there is none.
  bool Remove(int32_t id);
  // The ids of the handlers in calling order; empty when there are none.
  std::vector<int32_t> GetInvocationList() const;
  // Calls every handler with the arguments; nothing without handlers.
  void Invoke(const std::shared_ptr<TroopsItemNotifyEventArgs>& eventArgs) const;
  // Drops every handler.
  void Clear();
  // True without handlers.
  bool IsNull() const;

 private:
  struct Entry {
    int32_t id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  // Swaps in the list `change` makes from the current one, retrying when another swap came
  // first; false when `change` leaves the list as it is.
  template <class Change>
  bool Swap(Change&& change);

  std::atomic<std::shared_ptr<const List>> notifyEvent_;
  std::atomic<int32_t> lastId_ = 0;
};

}  // namespace orvessa
