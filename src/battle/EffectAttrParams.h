#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The parameters of one skill effect: its id, the skill it belongs to, the effect resource and
// how it is placed. A plain record shared with the scripts.
class EffectAttrParams {
 public:
  EffectAttrParams() = default;

  // Stores every parameter.
  void SetParams(int64_t uuid, int64_t skillID, const std::string& resName,
                 const engine::Vector3& offset, float scale, float dire, float rotation,
                 float beforehandDire);

  int64_t uuid = 0;
  int64_t skillID = 0;
  std::string resName;
  engine::Vector3 offset;
  float scale = 0.0f;
  float dire = 0.0f;
  // How the effect is turned to its facing: particles 1 facing, 2 facing - 90, other values
  // not at all; frame sprites are turned for any non-zero value.
  int32_t direType = 0;
  // Forces hierarchy scaling of the particle systems even at scale 1.
  bool bVariableSize = false;
  // The skill's configuration table (its "duration" is read when the skill starts).
  lua::LuaTable cfgData;
  float rotation = 0.0f;
  float beforehandDire = 0.0f;
  // Adds the global battle skill offset to the effect's position.
  bool isGlobalBattleSkillOffset = true;
};

}  // namespace orvessa
