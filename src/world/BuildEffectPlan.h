#pragma once

#include <cstdint>
#include <string>

namespace orvessa::build_effects_detail {

// Where a building's status effect plays and whether the building keeps it.
enum class EffectPlace {
  // The effect type asks for nothing (an unknown type, a size without a mark).
  None,
  // Once at the building's position, not kept.
  OnceAtBuilding,
  // Once at the own city's position, not kept.
  OnceAtCity,
  // At the building's position until removed; its id is kept on the building.
  KeptOnBuilding,
};

// What one SetEffect call plays: the template, its destroy time in seconds (0 keeps it until
// it is removed) and scale, and for the upgrade a second, scaffold template.
struct EffectPlan {
  EffectPlace place = EffectPlace::None;
  std::string prefab;
  float destroyTime = 0.0f;
  float scale = 1.0f;
  // Played beside a kept effect with the same time and scale; empty for none.
  std::string scaffold;
};

// The status-effect table of the building manager.
EffectPlan PlanStatusEffect(int32_t effectType, int32_t buildSize, const std::string& scaffoldPath,
                            float luaScale);

}  // namespace orvessa::build_effects_detail
