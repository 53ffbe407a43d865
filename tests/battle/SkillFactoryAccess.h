#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/ISkill.h"
#include "battle/SkillFactory.h"

namespace orvessa {

// The factory's registry as the tests read it.
struct SkillFactoryAccess {
  static const std::map<int64_t, std::shared_ptr<ISkill>>& Dict(const SkillFactory& factory) {
    return factory.m_skillDict;
  }
};

}  // namespace orvessa
