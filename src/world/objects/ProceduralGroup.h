#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "world/objects/ProceduralLua.h"

namespace orvessa {

struct SightRecord;

// The scripted objects of one ground tile (the world keeps one group per tile key, and one
// group of movable objects), without duplicates, in the order they were added, and whether
// the group changed since the world last walked it. Main thread only.
class ProceduralGroup {
 public:
  using Members = std::vector<std::shared_ptr<ProceduralLua>>;

  ProceduralGroup() = default;

  ORVESSA_PROPERTY const Members& Children() const { return _children; }
  bool IsNeedUpdate() const { return _needUpdate; }
  void SetIsNeedUpdate(bool value) { _needUpdate = value; }

  // Adds `p`; a member already present stays once, after an error line. Either way the group
  // counts as changed. Null is refused with an error line.
  void Add(const std::shared_ptr<ProceduralLua>& p);
  // Removes `p` when it is a member; the changed flag stays as it was.
  void Remove(const std::shared_ptr<ProceduralLua>& p);
  // Empties the group, which counts as changed.
  void ClearAll();

 private:
  // The world's sight walk reads the members' sight records.
  friend class World;

  // The sight record of the member at `index` (index < Children().size()).
  const SightRecord& SightAt(std::size_t index) const { return *_sights[index]; }

  Members _children;
  // The members' sight records, index for index with _children.
  std::vector<const SightRecord*> _sights;
  bool _needUpdate = false;
};

}  // namespace orvessa
