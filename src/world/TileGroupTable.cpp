#include "world/TileGroupTable.h"

#include <memory>

#include "world/objects/ProceduralGroup.h"

namespace orvessa {

const std::shared_ptr<ProceduralGroup>* TileGroupTable::FindOrAdd(int32_t key) {
  if (const std::shared_ptr<ProceduralGroup>* found = Find(key)) return found;
  const std::shared_ptr<ProceduralGroup>* made =
      &ordered_.emplace(key, std::make_shared<ProceduralGroup>()).first->second;
  index_.emplace(key, made);
  return made;
}

}  // namespace orvessa
