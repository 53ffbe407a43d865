#include "battle/SkillObjRelease.h"

#include "battle/SkillBehaviour.h"
#include "platform/engine/core/ObjectStore.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

void ReleaseSkillSceneObject(engine::SceneObject* obj, SkillBehaviour* fetched) {
  // The behaviour points at its instance without owning it; whether or not it was fetched,
  // it must not outlive that pointer's validity.
  SkillBehaviour* behaviour = fetched;
  if (behaviour == nullptr && obj != nullptr) behaviour = obj->GetComponent<SkillBehaviour>();
  if (behaviour != nullptr) behaviour->End();
  if (obj == nullptr) return;
  if (ResourceMgr* cache = ResourceMgr::Instance()) {
    cache->DestroyObj(obj);
  } else {
    engine::Destroy(obj);
  }
}

}  // namespace orvessa
