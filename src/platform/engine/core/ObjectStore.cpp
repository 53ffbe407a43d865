/*
 * Owns objects and takes them down in a fixed order: teardown hook, handles cleared, memory freed.
 * Deferred destroys wait in pending_ until FlushDestroyed, which ends in the same DestroyImmediate
 * path as a direct call. Stores nest: a new one becomes current and hands back to the previous one
 * when it goes.
 */
#include "platform/engine/core/ObjectStore.h"

#include <algorithm>

namespace engine {

namespace {
ObjectStore* g_current = nullptr;
}

void Object::DeleteSelf() {
  if (ObjectStore* store = ObjectStore::Current(); store && store->Owns(this)) {
    store->Erase(this);
  }
}

ObjectStore::ObjectStore() : previous_(g_current) {
  g_current = this;
}

ObjectStore::~ObjectStore() {
  Clear();
  if (g_current == this) g_current = previous_;
}

void ObjectStore::Clear() {
  // Newest first, so that objects made from others go before them. Teardown may create or
  // destroy more objects; repeat until nothing is left.
  while (!owned_.empty()) {
    // A pass that does not shrink the store ends the loop. With three objects of which one
    // refuses, the count goes from 3 to 1, then stays at 1.
    const size_t before = owned_.size();
    std::vector<Object*> all = All();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      // An earlier teardown in this pass may already have freed this one.
      if (owned_.count(*it)) DestroyImmediate(*it);
    }
    if (owned_.size() >= before) break;  // nothing more would go: free the rest below
  }
  owned_.clear();
  order_.clear();
  pending_.clear();
}

ObjectStore* ObjectStore::Current() {
  return g_current;
}

Object* ObjectStore::Adopt(std::unique_ptr<Object> object) {
  Object* raw = object.get();
  order_[raw] = nextOrder_++;
  owned_[raw] = std::move(object);
  return raw;
}

void ObjectStore::Destroy(Object* object, double dueTime) {
  if (!object || !object->IsAlive() || object->tearingDown_) return;
  if (object->RefusesDestroy()) return;
  // A second timed destroy is ignored and the first due time stands, but a destroy with time 0 is
  // still queued and takes effect first.
  if (object->destroyPending_ && dueTime > 0.0) return;
  object->destroyPending_ = true;
  pending_.push_back({object->Life(), dueTime});
}

void ObjectStore::DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive() || object->tearingDown_) return;
  if (object->RefusesDestroy()) return;
  // Set before the hook, so that a teardown reaching this object again returns at once.
  object->tearingDown_ = true;
  object->destroyPending_ = true;
  object->OnTeardown();
  object->MarkDead();
  object->DeleteSelf();
}

void ObjectStore::FlushDestroyed(double now) {
  // Destroys made while flushing (a teardown that destroys others) wait for the next flush,
  // except those the teardown itself performs immediately.
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (auto& entry : pending_) {
    (entry.dueTime <= now ? due : later).push_back(std::move(entry));
  }
  pending_ = std::move(later);
  for (auto& entry : due) {
    // Reads null when the object went earlier, for example through a second entry for it.
    if (Object* object = entry.life->object) DestroyImmediate(object);
  }
}

std::vector<Object*> ObjectStore::All() const {
  std::vector<Object*> all;
  all.reserve(owned_.size());
  for (const auto& [raw, owner] : owned_) all.push_back(raw);
  std::sort(all.begin(), all.end(),
            [this](Object* a, Object* b) { return order_.at(a) < order_.at(b); });
  return all;
}

void ObjectStore::Erase(Object* object) {
  auto it = owned_.find(object);
  if (it == owned_.end()) return;
  // Held until the function returns, so the destructor runs when both maps have already forgotten
  // the object.
  std::unique_ptr<Object> doomed = std::move(it->second);
  owned_.erase(it);
  order_.erase(object);
}

void Destroy(Object* object, float delaySeconds) {
  if (ObjectStore* store = ObjectStore::Current()) store->Destroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
  if (ObjectStore* store = ObjectStore::Current()) store->DestroyImmediate(object);
}

}  // namespace engine
