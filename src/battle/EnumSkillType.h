#pragma once

#include <cstdint>

namespace orvessa {

// The kind of a skill; it only picks the instance class (the three classes behave alike).
// `None` marks a common effect.
enum class EnumSkillType : int32_t {
  Active = 1,
  Passive = 2,
  Halo = 3,
  None = 4,
};

}  // namespace orvessa
