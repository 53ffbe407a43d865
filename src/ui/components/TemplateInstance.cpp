/*
 * Attaches template instances to a parent and later gives them up, by the cache or by plain
 * destruction.
 */
#include "ui/components/TemplateInstance.h"

#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

void PlaceInstance(engine::SceneObject& instance, engine::Transform& parent) {
  instance.GetTransform()->SetParent(&parent, false);
  instance.SetActive(true);
}

void DropInstance(engine::SceneObject* instance) {
  // Null and instances already destroyed are ignored, so a holder need not check before giving one
  // up.
  if (!instance || !instance->IsAlive()) return;
  if (AppDefine::UseUIRes && ResourceMgr::Instance()) {
    ResourceMgr::Instance()->DestroyObj(instance);
    return;
  }
  engine::Destroy(instance);
}

}  // namespace orvessa
