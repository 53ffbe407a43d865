#include "world/objects/StreamedObjectServices.h"

#include "camera/SightManager.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

int32_t CurrentZoomLevel() {
  const SightManager* sight = SightManager::Instance();
  return sight ? sight->CurrentLod() : 0;
}

void ReturnToAssetCache(engine::SceneObject* instance) {
  if (!instance) return;
  if (ResourceMgr* cache = ResourceMgr::Instance()) {
    cache->DestroyObj(instance);
  } else {
    engine::Destroy(instance);
  }
}

}  // namespace orvessa
