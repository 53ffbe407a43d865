#include "resources/ResourcesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "resources/cache/SpawnBehaviour.h"
#include "resources/obb/ObbDownloadHelper.h"

namespace orvessa {

void RegisterResourcesSubsystem() {
  engine::TypeRegistry::Add(ObbDownloadHelper::StaticType());
  engine::TypeRegistry::Add(SpawnBehaviour::StaticType());

  ScriptBindingList::Shared().Add(RegisterDownLoadHelper);
}

}  // namespace orvessa
