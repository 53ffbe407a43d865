/*
 * Loads a particle effect instance asynchronously and keeps it until Destroy. Create raises the
 * load token and gives the skill manager a callback that holds this object only weakly. When the
 * instance comes, a live object whose token is unchanged passes it to OnInstanceArrived, which
 * sets it up and tells the caller. Destroy raises the token too, so a late instance is released
 * instead of kept.
 */
#include "battle/SkillParticle.h"

#include <utility>

#include "battle/SkillBehaviour.h"
#include "battle/SkillMgr.h"
#include "battle/SkillObjRelease.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

SkillParticle::SkillParticle(int64_t uuid, int64_t skillID)
    : m_uuid(uuid > 0 && skillID > 0 ? uuid : 0) {}

int64_t SkillParticle::GetUUID() {
  return m_uuid;
}

engine::SceneObject* SkillParticle::GetObj() {
  return m_obj.Get();
}

// Looks the component up on the first call after an arrival and keeps the reference for later
// calls. Before any instance has arrived the result is null without a log entry; the error is for
// an object that lacks the component.
SkillBehaviour* SkillParticle::GetSkillBehaviour() {
  if (!m_obj) return nullptr;
  if (!m_skillBehaviour) {
    m_skillBehaviour = engine::Ref<SkillBehaviour>(m_obj->GetComponent<SkillBehaviour>());
  }
  if (!m_skillBehaviour) {
    engine::Debug::LogError(
        "Error:Component 'SkillBehaviour' is null when create 'SkillParticle' object!");
    return nullptr;
  }
  return m_skillBehaviour.Get();
}

void SkillParticle::Create(int64_t /*uuid*/, int64_t skillID, const std::string& resName,
                           ReadyCallback callback) {
  m_createCallback = std::move(callback);
  // Raised before anything can fail, so an earlier load still pending becomes stale: a second
  // Create moves the token from 1 to 2, and the instance asked for under 1 is released on arrival.
  const uint64_t token = ++m_loadToken;
  const std::weak_ptr<SkillParticle> weak = weak_from_this();
  SkillMgr* manager = SkillMgr::Instance();
  if (manager == nullptr || weak.expired()) {
    engine::Debug::LogError(manager == nullptr
                                ? "SkillParticle.Create: no skill manager to make the instance"
                                : "SkillParticle.Create: the object is not held by a shared "
                                  "pointer; its instance could not be waited for");
    // Here the callback runs with null before Create returns, not in a later frame.
    OnInstanceArrived(nullptr, skillID);
    return;
  }
  manager->GetParticleInstanceObject(skillID, resName,
                                     [weak, skillID, token](engine::SceneObject* instance) {
                                       // Held for the whole call: the ready callback may end the
                                       // skill and drop the object.
                                       const std::shared_ptr<SkillParticle> self = weak.lock();
                                       if (!self || self->m_loadToken != token) {
                                         // Its object was destroyed (or asked again) meanwhile:
                                         // nobody will show it.
                                         if (instance != nullptr)
                                           ReleaseSkillSceneObject(instance, nullptr);
                                         return;
                                       }
                                       self->OnInstanceArrived(instance, skillID);
                                     });
}

void SkillParticle::OnInstanceArrived(engine::SceneObject* instance, int64_t skillID) {
  m_obj = engine::Ref<engine::SceneObject>(instance);
  // The kept component belonged to the previous instance; GetSkillBehaviour finds the new one.
  m_skillBehaviour = nullptr;
  if (instance != nullptr) {
    SkillMgr* manager = SkillMgr::Instance();
    engine::SceneObject* root = manager ? manager->GetSkillRoot() : nullptr;
    engine::Transform* transform = instance->GetTransform();
    if (root != nullptr) transform->SetParent(root->GetTransform(), false);
    transform->SetLocalScale(engine::Vector3::One());
    transform->SetLocalPosition(engine::Vector3::Zero());
    instance->SetName(Format("skill_particle_{0}", skillID));
    instance->GetOrAddComponent<SkillBehaviour>();
  }
  if (m_createCallback) {
    // Moved out before the call, so that a callback which calls Create again can store a new one
    // without it being cleared here.
    ReadyCallback callback = std::move(m_createCallback);
    m_createCallback = nullptr;
    callback(m_obj.Get());
  }
}

void SkillParticle::Destroy() {
  // A caller still waiting for its instance is not called after this.
  m_createCallback = nullptr;
  ++m_loadToken;
  ReleaseSkillSceneObject(m_obj.Get(), m_skillBehaviour.Get());
  m_skillBehaviour = nullptr;
  if (m_obj) m_uuid = 0;
  m_obj = nullptr;
}

}  // namespace orvessa
