#pragma once

#include <cstdint>

namespace orvessa {

// What kind of scene object a skill effect is drawn with.
enum class EnumSkillObjectType : int32_t {
  Frame = 1,
  Particle = 2,
  None = 3,
};

}  // namespace orvessa
