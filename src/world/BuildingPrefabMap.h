#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Internal.h"

namespace orvessa {

// The editing tools' building templates by building type. Data only. Crosses to the scripts as
// the table {prefabs = {[typeId] = templateName, ...}}.
struct ORVESSA_SCRIPT_TABLE BuildingPrefabMap {
  std::map<int32_t, std::string> prefabs;
};

}  // namespace orvessa
