#include "resources/ResourcesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "resources/cache/KAsyncBehaviour.h"
#include "resources/cache/KAsyncManager.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/ObjectPool.h"
#include "resources/cache/SpawnBehaviour.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderAgent.h"
#include "resources/loaders/LoaderDiagnostics.h"
#include "resources/obb/ObbDownloadHelper.h"

namespace orvessa {

void RegisterResourcesSubsystem() {
  engine::TypeRegistry::Add(KResourceModule::StaticType());
  engine::TypeRegistry::Add(ObbDownloadHelper::StaticType());
  engine::TypeRegistry::Add(SpawnBehaviour::StaticType());
  // Pools and framework base components.
  engine::TypeRegistry::Add(ObjectPool::StaticType());
  engine::TypeRegistry::Add(KBehaviour::StaticType());
  engine::TypeRegistry::Add(KAsyncBehaviour::StaticType());
  engine::TypeRegistry::Add(KAsyncManager::StaticType());
  // The asset and scene loaders.
  engine::TypeRegistry::Add(LoaderAgent::StaticType());
  engine::TypeRegistry::Add(ResourceLoaderDebugInfo::StaticType());
  engine::TypeRegistry::Add(LoadedAssetDebugInfo::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterDownLoadHelper);
  bindings.Add(RegisterAbstractResourceLoader);
  bindings.Add(RegisterAssetBundleLoader);
  bindings.Add(RegisterNormalBundleLoader);
  bindings.Add(RegisterHotBytesLoader);
  bindings.Add(RegisterKWWWLoader);
  bindings.Add(RegisterKResourceModule);
  bindings.Add(RegisterObbDownloadHelper);
  bindings.Add(RegisterSpawnBehaviour);
  bindings.Add(RegisterGZipHelper);
  bindings.Add(RegisterKCrypt);
  bindings.Add(RegisterKLzmaUtil);
  bindings.Add(RegisterKZipTool);
  bindings.Add(RegisterLzmaHelper);
  // Pools and framework base components.
  bindings.Add(RegisterClassObjectPool);
  bindings.Add(RegisterGenericPool);
  bindings.Add(RegisterObjectPool);
  bindings.Add(RegisterObjectPoolExtensions);
  bindings.Add(RegisterCObjectPool);
  bindings.Add(RegisterKBehaviourEvent);
  bindings.Add(RegisterKBehaviour);
  bindings.Add(RegisterKAsyncBehaviour);
  bindings.Add(RegisterKAsyncManager);
  // The asset and scene loaders.
  bindings.Add(RegisterAssetFileLoader);
  bindings.Add(RegisterAtlasLoader);
  bindings.Add(RegisterLoaderAgent);
  bindings.Add(RegisterSceneLoader);
  bindings.Add(RegisterSceneLoadManager);
  bindings.Add(RegisterStaticAssetLoader);
}

}  // namespace orvessa
