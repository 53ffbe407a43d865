#include "battle/SkillMgr.h"

#include <memory>

#include "battle/ISkillFactory.h"
#include "platform/engine/core/ObjectStore.h"

namespace orvessa {

const engine::TypeInfo& SkillMgr::StaticType() {
  static const engine::TypeInfo type("SkillMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SkillMgr>(); });
  return type;
}

void SkillMgr::CreateCommonEffect(const std::shared_ptr<EffectAttrParams>& params,
                                  EnumSkillObjectType objectType, engine::SceneObject* carrier,
                                  const engine::Vector3& position) {
  GetSkillFactory()->CreateCommonEffect(params, objectType, carrier, position);
}

void SkillMgr::CloseStaticObjSelectEffect() {
  SkillMgr* manager = Instance();
  if (!manager) return;
  engine::SceneObject* copy = manager->m_staticObjSelectEffectCopy.Get();
  if (!copy) return;
  copy->SetActive(false);
  engine::Destroy(copy);
  manager->m_staticObjSelectEffectCopy = nullptr;
}

}  // namespace orvessa
