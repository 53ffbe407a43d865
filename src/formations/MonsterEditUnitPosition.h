#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// One unit of a monster layout being authored, on the unit's own object under the layout root:
// the soldier id it shows and its place (grid row, grid column, local position) in each of the
// two zoom levels' layouts. The editing grid (MonsterEditHelper) writes the place of the level
// being edited from where the unit was dragged. Scene fields: the members below, each may be
// left out.
class MonsterEditUnitPosition : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterEditUnitPosition)

 public:
  // The unit's transform: its local x and z are where it was dragged to.
  ORVESSA_PROPERTY engine::Transform* trans() const { return GetTransform(); }

  int32_t id = 0;
  bool lod1Active = true;
  float lod0_row = 0.0f;
  float lod0_column = 0.0f;
  engine::Vector3 lod0_localPosition;
  float lod1_row = 0.0f;
  float lod1_column = 0.0f;
  engine::Vector3 lod1_localPosition;
  // The authoring kind of the unit, kept for the editor.
  int32_t stype = 0;
};

}  // namespace orvessa
