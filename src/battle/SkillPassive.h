#pragma once

#include "battle/SkillBase.h"

namespace orvessa {

// An instance of skill type Passive. It is a SkillBase with the base's
// constructor forms: the skill type only chooses the class, and the classes behave alike.
class SkillPassive final : public SkillBase {
 public:
  using SkillBase::SkillBase;
};

}  // namespace orvessa
