#pragma once

#include <functional>
#include <string>

namespace engine {

class SpriteAtlas;

// The engine's late-bound atlas request: when something needs the atlas of a tag that is not
// in memory, it raises a request with the tag and a callback; whoever answers loads the atlas
// and hands it to the callback (possibly in a later frame, possibly never). Every subscriber
// receives every request, in subscription order; one subscribed twice receives it twice.
// Main thread only.
class AtlasRequests {
 public:
  using AtlasCallback = std::function<void(SpriteAtlas* atlas)>;
  using Handler = std::function<void(const std::string& tag, const AtlasCallback& callback)>;

  // A positive id for Unsubscribe; 0 (nothing subscribed) for an empty handler.
  static int Subscribe(Handler handler);
  // False when no subscription has that id.
  static bool Unsubscribe(int id);
  // Hands the request to every subscriber; the number that received it.
  static int Request(const std::string& tag, const AtlasCallback& callback);
  static int SubscriberCount();
  // Drops every subscription (tests share one process).
  static void Clear();
};

}  // namespace engine
