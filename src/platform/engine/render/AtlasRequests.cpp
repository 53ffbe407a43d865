/*
 * Keeps one process-wide list of handlers and passes each atlas request to them in turn before
 * returning. Subscribing yields the id that later removes that entry. A handler receives the
 * callback itself, so the answer can come during the request or later.
 */
#include "platform/engine/render/AtlasRequests.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

struct Subscription {
  int id;
  AtlasRequests::Handler handler;
};

std::vector<Subscription>& Subscriptions() {
  static std::vector<Subscription> subscriptions;
  return subscriptions;
}

// Clear leaves this counter alone, so an id from before it cannot remove a newer subscription.
int& NextId() {
  static int next = 1;
  return next;
}

}  // namespace

int AtlasRequests::Subscribe(Handler handler) {
  if (!handler) return 0;
  const int id = NextId()++;
  Subscriptions().push_back({id, std::move(handler)});
  return id;
}

bool AtlasRequests::Unsubscribe(int id) {
  auto& list = Subscriptions();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->id == id) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

int AtlasRequests::Request(const std::string& tag, const AtlasCallback& callback) {
  // A handler may subscribe or unsubscribe while it runs: serve a copy of the list.
  const std::vector<Subscription> current = Subscriptions();
  // A handler removed by an earlier one during this request still runs; one added now waits for
  // the next request.
  for (const Subscription& subscription : current) subscription.handler(tag, callback);
  return static_cast<int>(current.size());
}

int AtlasRequests::SubscriberCount() {
  return static_cast<int>(Subscriptions().size());
}

void AtlasRequests::Clear() {
  Subscriptions().clear();
}

}  // namespace engine
