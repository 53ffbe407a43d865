#pragma once

#include <cstdint>

namespace orvessa {

// What a skill's element id names: a world monster, a world-map march, a battle-scene march by
// its slot index, a world-map march used only to aim the effect, or nothing.
enum class EnumSkillCarrierElemType : int32_t {
  Normal = 1,
  Monster = 2,
  Troops = 3,
  Arena = 4,
  None = 5,
};

}  // namespace orvessa
