/*
 * Publishes the handlers as an immutable vector behind one atomic shared pointer. Add and Remove
 * go through Swap, which edits a private copy and exchanges it in, while Invoke and
 * GetInvocationList load the pointer once and walk that snapshot. A null pointer stands for a list
 * without handlers.
 */
#include "marches/TroopsItemNotify.h"

#include <algorithm>
#include <utility>

namespace orvessa {

template <class Change>
bool TroopsItemNotify::Swap(Change&& change) {
  std::shared_ptr<const List> current = notifyEvent_.load();
  while (true) {
    // Copied afresh on each pass, since a failed exchange reloads current. `change` can therefore
    // run several times and must not use up what it captured.
    List next = current ? *current : List();
    if (!change(next)) return false;
    // An emptied list is stored as null, which is what IsNull tests for.
    auto replacement = next.empty() ? nullptr : std::make_shared<const List>(std::move(next));
    if (notifyEvent_.compare_exchange_weak(current, replacement)) return true;
  }
}

int32_t TroopsItemNotify::Add(Handler handler) {
  if (!handler) return 0;
  const int32_t id = ++lastId_;
  Swap([&](List& list) {
    // The handler is copied, not moved, because a retry needs it again.
    list.push_back(Entry{id, handler});
    return true;
  });
  return id;
}

bool TroopsItemNotify::Remove(int32_t id) {
  return Swap([id](List& list) {
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
  });
}

std::vector<int32_t> TroopsItemNotify::GetInvocationList() const {
  std::vector<int32_t> ids;
  if (const std::shared_ptr<const List> list = notifyEvent_.load()) {
    for (const Entry& entry : *list) ids.push_back(entry.id);
  }
  return ids;
}

void TroopsItemNotify::Invoke(const std::shared_ptr<TroopsItemNotifyEventArgs>& eventArgs) const {
  // Held here, so handlers that change the list do not disturb this call.
  const std::shared_ptr<const List> list = notifyEvent_.load();
  if (!list) return;
  for (const Entry& entry : *list) entry.handler(eventArgs);
}

void TroopsItemNotify::Clear() {
  notifyEvent_.store(nullptr);
}

bool TroopsItemNotify::IsNull() const {
  return notifyEvent_.load() == nullptr;
}

}  // namespace orvessa
