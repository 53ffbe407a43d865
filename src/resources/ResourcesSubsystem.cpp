#include "resources/ResourcesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "resources/cache/SpawnBehaviour.h"
#include "resources/deps/KAssetDep.h"
#include "resources/deps/KAudioSourceDep.h"
#include "resources/deps/KImageDep.h"
#include "resources/deps/KMaterialDep.h"
#include "resources/deps/KParticleSystemDep.h"
#include "resources/deps/KSpriteRendererDep.h"
#include "resources/deps/KTextDep.h"
#include "resources/deps/KUGUIDep.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderAgent.h"
#include "resources/loaders/LoaderDiagnostics.h"
#include "resources/loaders/typed/KSerializeMaterial.h"
#include "resources/obb/ObbDownloadHelper.h"

namespace orvessa {

void RegisterResourcesSubsystem() {
  engine::TypeRegistry::Add(KResourceModule::StaticType());
  engine::TypeRegistry::Add(ObbDownloadHelper::StaticType());
  engine::TypeRegistry::Add(SpawnBehaviour::StaticType());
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

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterDownLoadHelper);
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
  bindings.Add(RegisterSpawnBehaviour);
  bindings.Add(RegisterGZipHelper);
  bindings.Add(RegisterKCrypt);
  bindings.Add(RegisterKLzmaUtil);
  bindings.Add(RegisterKZipTool);
  bindings.Add(RegisterLzmaHelper);
  // The asset and scene loaders.
  bindings.Add(RegisterAssetFileLoader);
  bindings.Add(RegisterAtlasLoader);
  bindings.Add(RegisterLoaderAgent);
  bindings.Add(RegisterSceneLoader);
  bindings.Add(RegisterSceneLoadManager);
  bindings.Add(RegisterStaticAssetLoader);
}

}  // namespace orvessa
