#include "overlays/OverlaysSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "overlays/FogMgr.h"
#include "overlays/LodScale.h"
#include "overlays/LodScaleAndOffset.h"
#include "overlays/LodUIElement.h"
#include "overlays/MinMapTriggerListener.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterOverlaysSubsystem() {
  engine::TypeRegistry::Add(FogMgr::StaticType());
  engine::TypeRegistry::Add(TileCollideManager::StaticType());
  engine::TypeRegistry::Add(LodScale::StaticType());
  engine::TypeRegistry::Add(MinMapTriggerListener::StaticType());
  engine::TypeRegistry::Add(LodScaleAndOffset::StaticType());
  engine::TypeRegistry::Add(LodUIElement::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterFogMgr);
  bindings.Add(RegisterTileCollideManager);
  bindings.Add(RegisterLodScale);
  bindings.Add(RegisterMinMapTriggerListener);
  bindings.Add(RegisterLodScaleAndOffset);
  bindings.Add(RegisterLodUIElement);
}

}  // namespace orvessa
