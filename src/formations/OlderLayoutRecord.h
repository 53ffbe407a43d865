#pragma once

#include <cstdint>
#include <memory>

#include "formations/FormationTurn.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa::older_layouts {

// The placement record both row layouts (Formation, Formation2) make for one unit at `local`, a
// point local to the march centre. `position` is the point turned by the march heading;
// `initPosition` the same, except that a first layout (`isInit`) keeps it unturned. A heading of
// exactly 0 leaves both as they are. The record faces the heading, is no substitute, holds no
// soldier table of its own and has no index.
inline std::shared_ptr<TroopsUnitData> MakeRowRecord(int32_t row, int32_t column,
                                                     int32_t viewSoldierID, int32_t profession,
                                                     int32_t soldierNum,
                                                     const engine::Vector3& local, float dire,
                                                     bool isInit) {
  const engine::Vector3 turned = dire == 0.0f ? local : TurnByHeading(dire, local);
  const engine::Vector3 initPosition = isInit ? local : turned;
  return std::make_shared<TroopsUnitData>(row, column, viewSoldierID, profession, soldierNum,
                                          turned, dire, initPosition, false, nullptr, -1);
}

}  // namespace orvessa::older_layouts
