/*
 * Builds SkillMgr's engine type record once, on first request, with Behaviour as parent and a
 * maker for instances.
 */
#include "battle/SkillMgr.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& SkillMgr::StaticType() {
  static const engine::TypeInfo type("SkillMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SkillMgr>(); });
  return type;
}

}  // namespace orvessa
