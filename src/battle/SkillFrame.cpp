/*
 * Backs a frame skill with a clone of the manager's frame template, made synchronously, so the
 * callback has run when Create returns. The clone and its behaviour are held as engine references,
 * both empty before Create and after Destroy; GetSkillBehaviour fills the second on first request.
 */
#include "battle/SkillFrame.h"

#include <stdexcept>
#include <utility>

#include "battle/SkillBehaviour.h"
#include "battle/SkillMgr.h"
#include "battle/SkillObjRelease.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/Instantiate.h"

namespace orvessa {

SkillFrame::SkillFrame(int64_t /*uuid*/, int64_t /*skillID*/) {}

int64_t SkillFrame::GetUUID() {
  return 0;
}

engine::SceneObject* SkillFrame::GetObj() {
  return m_obj.Get();
}

SkillBehaviour* SkillFrame::GetSkillBehaviour() {
  if (!m_obj) return nullptr;
  if (!m_skillBehaviour) {
    m_skillBehaviour = engine::Ref<SkillBehaviour>(m_obj->GetComponent<SkillBehaviour>());
  }
  if (!m_skillBehaviour) {
    engine::Debug::LogError(
        "Error:Component 'SkillBehaviour' is null when create 'SkillFrame' object!");
    return nullptr;
  }
  return m_skillBehaviour.Get();
}

void SkillFrame::Create(int64_t uuid, int64_t /*skillID*/, const std::string& /*resName*/,
                        ReadyCallback callback) {
  SkillMgr* manager = SkillMgr::Instance();
  engine::SceneObject* frameTemplate = manager ? manager->GetFrameSkillObj() : nullptr;
  engine::SceneObject* root = manager ? manager->GetSkillRoot() : nullptr;
  // Checked before cloning, so a throw leaves no stray object in the scene.
  if (frameTemplate == nullptr || root == nullptr) {
    throw std::runtime_error(
        "SkillFrame.Create: no skill manager with a skill root and its frame template");
  }
  // A plain clone: frame objects do not come from the asset cache's pool.
  engine::SceneObject* obj = engine::Instantiate(frameTemplate);
  engine::Transform* transform = obj->GetTransform();
  // Parented first: the scale and position set next are local, which puts the clone at the root's
  // origin.
  transform->SetParent(root->GetTransform(), false);
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetLocalPosition(engine::Vector3::Zero());
  obj->SetName(Format("skill_{0}", uuid));
  obj->GetOrAddComponent<SkillBehaviour>();
  obj->GetOrAddComponent<engine::SpriteRenderer>();
  // Stored before the callback runs, so GetObj and GetSkillBehaviour already answer inside it.
  m_obj = engine::Ref<engine::SceneObject>(obj);
  if (callback) callback(obj);
}

void SkillFrame::Destroy() {
  // Both references are read before they are cleared; the behaviour is null if nobody asked for
  // it.
  ReleaseSkillSceneObject(m_obj.Get(), m_skillBehaviour.Get());
  m_skillBehaviour = nullptr;
  m_obj = nullptr;
}

}  // namespace orvessa
