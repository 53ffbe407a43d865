#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// One building of a city layout in the editing tools: its slot, where it stands under the city
// root, its building type and its template. Data only. Crosses to the scripts as the table
// {index = , localPos = {x, y, z}, typeId = , prefabName = }.
struct ORVESSA_SCRIPT_TABLE BuildAttr {
  int32_t index = 0;
  engine::Vector3 localPos;
  int32_t typeId = 0;
  std::string prefabName;
};

}  // namespace orvessa
