#include <memory>
#include <stdexcept>

#include "battle/ISkill.h"
#include "battle/SkillBase.h"
#include "battle/SkillFactory.h"
#include "battle/SkillMgr.h"

namespace orvessa {

SkillMgr::SkillMgr() : m_skillFactory(SkillFactory::New()) {}

SkillMgr::~SkillMgr() = default;

void SkillMgr::OnWake() {
  ComponentSingleton<SkillMgr>::OnWake();
  Init();
}

void SkillMgr::Init() {
  if (!m_skillFactory) m_skillFactory = SkillFactory::New();
  m_isInit = true;
}

std::shared_ptr<ISkillFactory> SkillMgr::GetSkillFactory() {
  if (!m_skillFactory) {
    throw std::runtime_error("Error:'SkillFactory' is null! please check the init function!");
  }
  return m_skillFactory;
}

std::shared_ptr<ISkillObj> SkillMgr::GetSkillObj(int64_t uuid, int64_t skillID,
                                                 EnumSkillObjectType skillObjectType) {
  return GetSkillFactory()->GetSkillObj(uuid, skillID, skillObjectType);
}

void SkillMgr::DestroySkill(int64_t uuid) {
  if (uuid > 0) GetSkillFactory()->Destroy(uuid);
}

void SkillMgr::DestroySkill(ISkill* skill) {
  if (!skill) return;
  // Held for the call: a script answering the event, or the removal, may let go of the last
  // owner.
  std::shared_ptr<SkillBase> held;
  if (auto* base = dynamic_cast<SkillBase*>(skill)) held = base->weak_from_this().lock();
  const int64_t uuid = skill->GetUUID();
  CallLuaSkillPlayOver(uuid);
  // A script answering the event may have removed the instance already (it reads uuid 0 once
  // destroyed); only a still-live instance is removed here.
  if (skill->GetUUID() != uuid) return;
  GetSkillFactory()->Destroy(skill);
}

}  // namespace orvessa
