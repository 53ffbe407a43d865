#include "resources/ResourcesSubsystem.h"

#include "core/helper/ProductFolder.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "resources/cache/AssetContainer.h"
#include "resources/cache/ClonePoolHelper.h"
#include "resources/cache/KAsyncBehaviour.h"
#include "resources/cache/KAsyncManager.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/ObjectPool.h"
#include "resources/cache/PrefabPoolItem.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/cache/SpawnBehaviour.h"
#include "resources/helper/CollectionStages.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderAgent.h"
#include "resources/loaders/LoaderDiagnostics.h"
#include "resources/loaders/QualityListReader.h"
#include "resources/loaders/ScriptSourceFromLoaders.h"
#include "resources/loaders/typed/KSerializeMaterial.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "resources/obb/ObbPreloadGroup.h"
#include "resources/update/KAssetDep.h"
#include "resources/update/KAudioSourceDep.h"
#include "resources/update/KImageDep.h"
#include "resources/update/KMaterialDep.h"
#include "resources/update/KParticleSystemDep.h"
#include "resources/update/KSpriteRendererDep.h"
#include "resources/update/KTextDep.h"
#include "resources/update/KUGUIDep.h"
#include "resources/update/LocalVersionReader.h"

namespace orvessa {

void RegisterResourcesSubsystem() {
  engine::TypeRegistry::Add(KResourceModule::StaticType());
  engine::TypeRegistry::Add(ObbDownloadHelper::StaticType());
  engine::TypeRegistry::Add(ObbPreloadGroup::StaticType());
  engine::TypeRegistry::Add(SpawnBehaviour::StaticType());
  engine::TypeRegistry::Add(PrefabPoolItem::StaticType());
  engine::TypeRegistry::Add(ClonePoolHelper::StaticType());
  engine::TypeRegistry::Add(AssetContainer::StaticType());
  // Pools and framework base components.
  engine::TypeRegistry::Add(ObjectPool::StaticType());
  engine::TypeRegistry::Add(KBehaviour::StaticType());
  engine::TypeRegistry::Add(KAsyncBehaviour::StaticType());
  engine::TypeRegistry::Add(KAsyncManager::StaticType());
  // The asset cache (the first scene carries its component).
  engine::TypeRegistry::Add(ResourceMgr::StaticType());
  // The asset-dependency family (the base is abstract: templates name the member classes).
  engine::TypeRegistry::Add(KAssetDep::StaticType());
  engine::TypeRegistry::Add(KImageDep::StaticType());
  engine::TypeRegistry::Add(KSpriteRendererDep::StaticType());
  engine::TypeRegistry::Add(KAudioSourceDep::StaticType());
  engine::TypeRegistry::Add(KTextDep::StaticType());
  engine::TypeRegistry::Add(KUGUIDep::StaticType());
  engine::TypeRegistry::Add(KParticleSystemDep::StaticType());
  engine::TypeRegistry::Add(KMaterialDep::StaticType());
  // Serialized material descriptions load from bundles as assets.
  RegisterSerializeMaterialAssetKind();
  // The asset and scene loaders.
  engine::TypeRegistry::Add(LoaderAgent::StaticType());
  engine::TypeRegistry::Add(ResourceLoaderDebugInfo::StaticType());
  engine::TypeRegistry::Add(LoadedAssetDebugInfo::StaticType());

  // The version text follows the local version the update toolkit gives the scripts.
  InstallLocalVersionReader();
  // The asset cache and the loaders free their part in the scripts' staged collection.
  InstallResourceCollectionStages();
  // The quality levels read their list through the resource module.
  InstallQualityListReader();
  // The Lua host reads its script files through the byte loaders.
  InstallScriptSourceFromLoaders();
  // The toolbox's text helpers may read below the resource module's own folder.
  SetProductFolderSource([] { return KResourceModule::ProductPathWithoutFileProtocol(); });

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterDownLoadHelper);
  bindings.Add(RegisterKFileCacheList);
  bindings.Add(RegisterPostTask);
  bindings.Add(RegisterHandlerQueryContent);
  bindings.Add(RegisterTaskResult);
  bindings.Add(RegisterUnpackAction);
  bindings.Add(RegisterUnpackTask);
  bindings.Add(RegisterDownLoadAction);
  bindings.Add(RegisterDownloadTask);
  bindings.Add(RegisterHandlerUpdate);
  bindings.Add(RegisterLargeTask);
  bindings.Add(RegisterLargeMD5Task);
  bindings.Add(RegisterAbstractResourceLoader);
  bindings.Add(RegisterAssetBundleLoader);
  bindings.Add(RegisterNormalBundleLoader);
  bindings.Add(RegisterHotBytesLoader);
  bindings.Add(RegisterKWWWLoader);
  bindings.Add(RegisterKResourceModule);
  bindings.Add(RegisterAudioLoader);
  bindings.Add(RegisterFontLoader);
  bindings.Add(RegisterTextureLoader);
  bindings.Add(RegisterSpriteLoader);
  bindings.Add(RegisterShaderLoader);
  bindings.Add(RegisterMaterialLoader);
  bindings.Add(RegisterKLuaProgressLoader);
  bindings.Add(RegisterKSerializeMaterial);
  bindings.Add(RegisterKTabFileDef);
  bindings.Add(RegisterKAssetDep);
  bindings.Add(RegisterKImageDep);
  bindings.Add(RegisterKSpriteRendererDep);
  bindings.Add(RegisterKAudioSourceDep);
  bindings.Add(RegisterKTextDep);
  bindings.Add(RegisterKUGUIDep);
  bindings.Add(RegisterKParticleSystemDep);
  bindings.Add(RegisterKMaterialDep);
  bindings.Add(RegisterObbDownloadHelper);
  bindings.Add(RegisterObbPreloadGroup);
  bindings.Add(RegisterObbMsgboxHelper);
  bindings.Add(RegisterGooglePlayObbDownloader);
  bindings.Add(RegisterGooglePlayObbDownloadManager);
  bindings.Add(RegisterSpawnBehaviour);
  bindings.Add(RegisterPrefabPool);
  bindings.Add(RegisterPrefabPoolItem);
  bindings.Add(RegisterClonePoolHelper);
  bindings.Add(RegisterAssetContainer);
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
  // The asset cache's bundle index.
  bindings.Add(RegisterAssetBundleDict);
  bindings.Add(RegisterResourceMgr);
  bindings.Add(RegisterPreloadManager);
  // The asset and scene loaders.
  bindings.Add(RegisterAssetFileLoader);
  bindings.Add(RegisterAtlasLoader);
  bindings.Add(RegisterLoaderAgent);
  bindings.Add(RegisterSceneLoader);
  bindings.Add(RegisterSceneLoadManager);
  bindings.Add(RegisterStaticAssetLoader);
  // The toolkit members that need the resource module.
  bindings.Add(RegisterKEGUIToolsResourcePaths);
  RegisterResourcesConfigKeys();
  RegisterResourcesCommands();
  // The toolbox parts that need the resource module, on the one Helper table.
  bindings.Add(RegisterHelperPrefabPaths);
  bindings.Add(RegisterHelperAssetFiles);
  bindings.Add(RegisterHelperLauncherCheck);
}

}  // namespace orvessa
