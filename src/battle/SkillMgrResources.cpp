// The skill manager's resource side: the skill root and its two templates, the particle
// templates and their play time, the global battle offset and the end-of-skill script event.
#include <cstdint>
#include <string>
#include <utility>

#include "battle/ParticleSkillParts.h"
#include "battle/SkillMgr.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SafeAssetName.h"

namespace orvessa {

namespace {

// The root is found by this name in the scene, so the scene object and this constant must be
// renamed together.
constexpr const char* kSkillRootName = "SkillRoot";
// Joined directly to the resource name, so the trailing slash is required.
constexpr const char* kParticleFolder = "Prefabs/Effects/";
constexpr const char* kPlayOverEvent = "EVT.Skill.PlayOver";

}  // namespace

engine::Vector3 SkillMgr::GlobalBattleSkillOffset;

// Replaces the whole offset: a table holding only globalBattleSkillOffset_x = 2 gives (2, 0, 0),
// not the old y and z.
void SkillMgr::InitScript(const lua::LuaTable& table) {
  if (!table.IsValid()) {
    engine::Debug::LogError("SkillMgr.InitScript: no table; the global battle offset stays");
    return;
  }
  GlobalBattleSkillOffset = engine::Vector3(table.TryGet<float>("globalBattleSkillOffset_x", 0.0f),
                                            table.TryGet<float>("globalBattleSkillOffset_y", 0.0f),
                                            table.TryGet<float>("globalBattleSkillOffset_z", 0.0f));
}

// DestroySkill emits this before the factory removes the skill, so scripts handling the event can
// still reach the instance.
void SkillMgr::CallLuaSkillPlayOver(int64_t uuid) {
  KEGUITools::EmitEvent(kPlayOverEvent, lua::Value(uuid));
}

// The result is false whatever happens, so it says nothing about whether the mode was applied.
bool SkillMgr::SetParticleSkilScalingMode(engine::SceneObject* obj,
                                          engine::ParticleSystemScalingMode mode) {
  SetParticleScalingMode(obj, mode);
  return false;
}

float SkillMgr::GetParticleSkillPlayTime(engine::SceneObject* obj) {
  return ParticleSkillPlayTime(obj);
}

engine::SceneObject* SkillMgr::GetSkillRoot() {
  // The scene is searched only while the cached reference is empty. A failed search is not
  // remembered, so a root that appears later is found by the next call.
  if (!m_skillRoot)
    m_skillRoot = engine::Ref<engine::SceneObject>(engine::SceneObject::Find(kSkillRootName));
  if (!m_skillRoot) {
    engine::Debug::LogError("Error:Game Scene have not bod: 'SkillRoot'!");
    return nullptr;
  }
  return m_skillRoot.Get();
}

// Counts children from zero. With a single child, index 0 returns it, while index 1 fails the
// check (1 <= 1), logs an error and returns null.
engine::SceneObject* SkillMgr::GetRootChild(size_t index) {
  engine::SceneObject* root = GetSkillRoot();
  if (root == nullptr) return nullptr;
  const engine::Transform* rootTransform = root->GetTransform();
  if (static_cast<size_t>(rootTransform->ChildCount()) <= index) {
    engine::Debug::LogError(
        Format("SkillMgr: the skill root has no child {0} to serve as a template", index));
    return nullptr;
  }
  return rootTransform->GetChild(static_cast<int>(index))->GetSceneObject();
}

engine::SceneObject* SkillMgr::GetFrameSkillObj() {
  // The order of the root's children is fixed by these getters: the first is the frame skill
  // template and the second the select ring. Reordering them in the scene would swap the two. A
  // null result leaves the reference empty, so the next call tries again.
  if (!m_frameSkillObj) m_frameSkillObj = engine::Ref<engine::SceneObject>(GetRootChild(0));
  return m_frameSkillObj.Get();
}

engine::SceneObject* SkillMgr::GetStaticObjSelectEffect() {
  if (!m_staticObjSelectEffect) {
    m_staticObjSelectEffect = engine::Ref<engine::SceneObject>(GetRootChild(1));
  }
  return m_staticObjSelectEffect.Get();
}

// Skill 42 gives "se_42.prefab".
std::string SkillMgr::GetSkillResName(int64_t skillID) {
  return Format("se_{0}.prefab", skillID);
}

void SkillMgr::GetParticleInstanceObject(int64_t skillID, const std::string& resName,
                                         InstanceCallback callback) {
  // The name is expected without its extension: "fire" becomes "fire.prefab", and an empty name
  // falls back to the one built from the skill id.
  const std::string name = resName.empty() ? GetSkillResName(skillID) : resName + ".prefab";
  // The string as first argument selects the other overload, which expects a complete file name
  // and ignores the id, hence the 0.
  GetParticleInstanceObject(name, 0, std::move(callback));
}

void SkillMgr::GetParticleInstanceObject(const std::string& resName, int64_t /*skillID*/,
                                         InstanceCallback callback) {
  if (resName.empty()) {
    engine::Debug::LogError("Error:GetParticleInstanceObject fail! the resName == null!");
    return;
  }
  // A name that could leave the effects folder, or no asset cache to ask, is answered as a
  // template that cannot be instantiated, so the waiting skill still ends.
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!IsSafeAssetName(resName, "SkillMgr.GetParticleInstanceObject") || cache == nullptr) {
    if (cache == nullptr)
      engine::Debug::LogError("SkillMgr.GetParticleInstanceObject: no asset cache");
    if (callback) callback(nullptr);
    return;
  }
  // For skill 42 the path is "Prefabs/Effects/se_42.prefab". The callback is moved into the
  // request because the instance may arrive after this method has returned.
  cache->InstantiateAsyncSlack(kParticleFolder + resName,
                               [callback = std::move(callback)](engine::Object* instance) {
                                 if (callback) {
                                   // The cast gives null both for a missing instance and for an
                                   // object that is not a scene object, so callbacks must accept
                                   // null.
                                   callback(dynamic_cast<engine::SceneObject*>(instance));
                                 }
                               });
}

}  // namespace orvessa
