#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "marches/ProceduralMonster.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace world_monster_test {

// The unit monster with its protected state in view.
class TestMonster : public orvessa::ProceduralMonster {
 public:
  const std::string& Prefab() const { return _prefab; }
  bool NeedUpdate() const { return _needUpdate; }
  bool IsDestroyed() const { return _isDestroy; }
  engine::SceneObject* Icon() const { return _mainObj.Get(); }
  engine::SceneObject* Model() const { return itemObj.Get(); }
  engine::Transform* Tran() const { return itemTran.Get(); }
  const std::vector<engine::Ref<orvessa::TroopsUnit>>& Units() const { return troopsUnits; }
  int64_t Id() const { return _id; }
  float LastTurn() const { return m_tempDire; }
  void SetIconHoldLodForTest(int32_t level) { _iconHoldLod = level; }
  // Pads the unit list with empty entries (or cuts it) to `count` units.
  void ResizeUnits(size_t count) { troopsUnits.resize(count); }
};

}  // namespace world_monster_test
