#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The parameters of one skill effect instance: its registry key, the skill it belongs to, the
// effect resource and how it is placed, turned and scaled. A plain record shared with the
// scripts; every instance keeps its own copy.
class EffectAttrParams {
 public:
  // Every field at its default.
  EffectAttrParams() = default;
  // The registry key and the skill; every other field at its default.
  EffectAttrParams(int64_t uuid, int64_t skillID);
  // Every field copied (the configuration table is the same table).
  EffectAttrParams(const EffectAttrParams& other) = default;
  EffectAttrParams& operator=(const EffectAttrParams& other) = default;
  EffectAttrParams(EffectAttrParams&& other) noexcept = default;
  EffectAttrParams& operator=(EffectAttrParams&& other) noexcept = default;
  ~EffectAttrParams() = default;

  void SetParams(int64_t uuid, int64_t skillID, const std::string& resName,
                 const engine::Vector3& offset, float scale, float dire, float rotation,
                 float beforehandDire);
  void SetDireType(int32_t value);
  void SetVariableSize(bool value);
  void SetIsGlobalBattleSkillOffset(bool value);
  void SetCfgData(const lua::LuaTable& table);
  void SetDire(float value);

  // One line: "uuid:<v> - skillID:<v> - resName:<v> - offset:<v> - scale:<v> - dire:<v> -
  // direType:<v> - bVariableSize:<v> - cfgData:<v> - beforehandDire:<v>"; a missing table
  // reads as nothing.
  std::string ToString() const;

  // Registry key of the instance, chosen by the caller.
  int64_t uuid = 0;
  // Configuration id of the skill; also names the default particle template and keys the
  // sprite-sheet cache.
  int64_t skillID = 0;
  // Particle template name or sprite-sheet name; empty for none.
  std::string resName;
  // Offset from the anchor point, turned with the facing.
  engine::Vector3 offset;
  // Uniform scale: 1 leaves the object's own scale, 0 shows the effect at zero size.
  float scale = 0.0f;
  // Facing in degrees (yaw, 0 = +z); filled in from the carrier element when the skill plays.
  float dire = 0.0f;
  // How a particle instance is turned: 1 facing, 2 facing - 90, other values no turn; frame
  // skills turn the sprite for any non-zero value.
  int32_t direType = 0;
  // Forces hierarchy scaling of the particle systems even at scale 1.
  bool bVariableSize = false;
  // The skill's configuration table; its "duration" is read when the skill starts.
  lua::LuaTable cfgData;
  // Extra yaw in degrees for particle skills, applied only when greater than 0.
  float rotation = 0.0f;
  // Preset facing in degrees; any value but -1 replaces every facing taken from a carrier.
  float beforehandDire = 0.0f;
  // Adds the global battle offset to the effect's position.
  bool isGlobalBattleSkillOffset = true;
};

}  // namespace orvessa
