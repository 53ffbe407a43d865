/*
 * Keeps the loaded templates' entries in one process-wide list, each slot tied to a root object
 * through that object's life record. Remember, Find, Forget and Count take the same mutex and walk
 * the list from the start. Find leaves dead slots where they are, since they fail Matches, while
 * the other three drop them.
 */
#include "platform/engine/serial/TemplateCache.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/engine/core/SceneObject.h"

namespace engine {

namespace {

struct Slot {
  // Weak, so a slot does not keep the life record of a destroyed root in memory.
  std::weak_ptr<ObjectLife> life;
  std::shared_ptr<const TemplateCache::Entry> entry;
};

struct Cache {
  std::mutex mutex;
  std::vector<Slot> slots;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Slots of destroyed templates go whenever the cache is touched.
void Prune(std::vector<Slot>& slots) {
  slots.erase(std::remove_if(slots.begin(), slots.end(),
                             [](const Slot& slot) {
                               auto life = slot.life.lock();
                               // The record can outlast its object while others hold it, so a null
                               // object counts as destroyed too.
                               return !life || !life->object;
                             }),
              slots.end());
}

// Comparing the life record as well as the address keeps a new object at a reused address from
// matching an old slot.
bool Matches(const Slot& slot, const SceneObject& root) {
  auto life = slot.life.lock();
  return life && life.get() == root.Life().get() && life->object == &root;
}

}  // namespace

void TemplateCache::Remember(const SceneObject& root, Entry entry) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  Prune(cache.slots);
  auto shared = std::make_shared<const Entry>(std::move(entry));
  // Remembering a root again replaces its entry, so a root has at most one slot.
  for (Slot& slot : cache.slots) {
    if (Matches(slot, root)) {
      slot.entry = std::move(shared);
      return;
    }
  }
  cache.slots.push_back({root.Life(), std::move(shared)});
}

// The shared pointer keeps the entry usable after Forget or a later Remember drops it from the
// list.
std::shared_ptr<const TemplateCache::Entry> TemplateCache::Find(const SceneObject& root) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  for (const Slot& slot : cache.slots) {
    if (Matches(slot, root)) return slot.entry;
  }
  return nullptr;
}

void TemplateCache::Forget(const SceneObject& root) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.slots.erase(std::remove_if(cache.slots.begin(), cache.slots.end(),
                                   [&root](const Slot& slot) { return Matches(slot, root); }),
                    cache.slots.end());
  Prune(cache.slots);
}

size_t TemplateCache::Count() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  Prune(cache.slots);
  return cache.slots.size();
}

}  // namespace engine
