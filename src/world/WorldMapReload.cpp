// Reloading and refreshing the map on the scripts' request: the full reload, the streaming
// manager's update and refresh requests, the asset cache's immediate loads and the elements'
// always-shown flags.

#include <memory>

#include "platform/engine/app/Debug.h"
#include "resources/cache/ResourceMgr.h"
#include "world/BuildManager.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"

namespace orvessa {

void World::ReloadMap(const lua::LuaFunction& endCall) {
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) {
    // Nothing could read the map files again: the scripts are not told it is done.
    engine::Debug::LogError("World.ReloadMap: no streaming manager; the map is not reloaded");
    return;
  }
  streaming->Reset(true);
  Instance()->ClearAll(true);
  if (BuildManager* buildings = BuildManager::Instance()) buildings->ClearAll();
  streaming->ReloadMap([endCall] {
    if (!endCall.IsEmpty()) endCall.Call();
  });
}

void World::UpdateProcedural() {
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->UpdateProcedural();
}

void World::LoadAllImmediate() {
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->LoadAllImmediate();
}

void World::RequestRefreshElement() {
  ProceduralMgr::SetPulseRefreshVisiable(true);
}

void World::ShowFlagAlwaysBatch(const lua::LuaTable& ids, bool visible) {
  World* world = Instance();
  const int64_t count = ids.IsValid() ? ids.Length() : 0;
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value id = ids.Get(i);
    if (!id.IsNumber()) continue;
    const auto element = world->_elementDict.find(id.AsInteger());
    if (element != world->_elementDict.end()) element->second->SetShowFlagAlways(visible);
  }
  for (const std::shared_ptr<ProceduralGroup>& group : world->_visibles) {
    group->SetIsNeedUpdate(true);
  }
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->RefreshCenterPos();
}

}  // namespace orvessa
