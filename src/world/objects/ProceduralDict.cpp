/*
 * Keeps streamed objects in a map ordered by id, holding a shared reference to each until its
 * entry is replaced, removed or cleared.
 */
#include "world/objects/ProceduralDict.h"

#include "core/helper/Log.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

void ProceduralDict::Add(const std::shared_ptr<ProceduralBase>& p) {
  if (!p) {
    engine::Debug::LogError("ProceduralDict.Add: no object to add.\n");
    return;
  }
  if (_dict.contains(p->_id)) Log::LogWarning("Already contain proceduralbase in ProceduralGroup.");
  // The key is the id at this moment; an object whose _id changes later stays under the old one.
  _dict[p->_id] = p;
}

void ProceduralDict::Remove(const std::shared_ptr<ProceduralBase>& p) {
  if (p) _dict.erase(p->_id);
}

void ProceduralDict::RemoveByID(int64_t id) {
  _dict.erase(id);
}

std::shared_ptr<ProceduralBase> ProceduralDict::Get(int64_t id) const {
  const auto found = _dict.find(id);
  return found == _dict.end() ? nullptr : found->second;
}

void ProceduralDict::ClearAll() {
  _dict.clear();
}

}  // namespace orvessa
