#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the resource subsystem's component types in the engine's type registry and adds
// its script bindings to the list the Lua host installs in every state. Registering again is
// harmless.
void RegisterResourcesSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterAbstractResourceLoader(lua::LuaState& state);
void RegisterAssetBundleLoader(lua::LuaState& state);
void RegisterNormalBundleLoader(lua::LuaState& state);
void RegisterHotBytesLoader(lua::LuaState& state);
void RegisterKWWWLoader(lua::LuaState& state);
void RegisterDownLoadHelper(lua::LuaState& state);
void RegisterKFileCacheList(lua::LuaState& state);
// The update toolkit's short requests, their query handler and the scripts' result record.
void RegisterPostTask(lua::LuaState& state);
void RegisterHandlerQueryContent(lua::LuaState& state);
void RegisterTaskResult(lua::LuaState& state);
void RegisterUnpackAction(lua::LuaState& state);
void RegisterUnpackTask(lua::LuaState& state);
void RegisterDownLoadAction(lua::LuaState& state);
void RegisterDownloadTask(lua::LuaState& state);
void RegisterHandlerUpdate(lua::LuaState& state);
void RegisterLargeTask(lua::LuaState& state);
void RegisterLargeMD5Task(lua::LuaState& state);
void RegisterKResourceModule(lua::LuaState& state);
// Typed loaders, the serialized material and the table-file separators.
void RegisterAudioLoader(lua::LuaState& state);
void RegisterFontLoader(lua::LuaState& state);
void RegisterTextureLoader(lua::LuaState& state);
void RegisterSpriteLoader(lua::LuaState& state);
void RegisterShaderLoader(lua::LuaState& state);
void RegisterMaterialLoader(lua::LuaState& state);
void RegisterKLuaProgressLoader(lua::LuaState& state);
void RegisterKSerializeMaterial(lua::LuaState& state);
void RegisterKTabFileDef(lua::LuaState& state);
// The asset-dependency components.
void RegisterKAssetDep(lua::LuaState& state);
void RegisterKImageDep(lua::LuaState& state);
void RegisterKSpriteRendererDep(lua::LuaState& state);
void RegisterKAudioSourceDep(lua::LuaState& state);
void RegisterKTextDep(lua::LuaState& state);
void RegisterKUGUIDep(lua::LuaState& state);
void RegisterKParticleSystemDep(lua::LuaState& state);
void RegisterKMaterialDep(lua::LuaState& state);
// The Android expansion-file step.
void RegisterObbDownloadHelper(lua::LuaState& state);
void RegisterObbPreloadGroup(lua::LuaState& state);
void RegisterObbMsgboxHelper(lua::LuaState& state);
void RegisterGooglePlayObbDownloader(lua::LuaState& state);
void RegisterGooglePlayObbDownloadManager(lua::LuaState& state);
void RegisterSpawnBehaviour(lua::LuaState& state);
// The template-instance pool, the per-component clone cache and the asset holder beside them.
void RegisterPrefabPool(lua::LuaState& state);
void RegisterPrefabPoolItem(lua::LuaState& state);
void RegisterClonePoolHelper(lua::LuaState& state);
void RegisterAssetContainer(lua::LuaState& state);
void RegisterGZipHelper(lua::LuaState& state);
void RegisterKCrypt(lua::LuaState& state);
void RegisterKLzmaUtil(lua::LuaState& state);
void RegisterKZipTool(lua::LuaState& state);
void RegisterLzmaHelper(lua::LuaState& state);
// Pools and framework base components.
void RegisterClassObjectPool(lua::LuaState& state);
void RegisterGenericPool(lua::LuaState& state);
void RegisterObjectPool(lua::LuaState& state);
void RegisterObjectPoolExtensions(lua::LuaState& state);
void RegisterCObjectPool(lua::LuaState& state);
void RegisterKBehaviourEvent(lua::LuaState& state);
void RegisterKBehaviour(lua::LuaState& state);
void RegisterKAsyncBehaviour(lua::LuaState& state);
void RegisterKAsyncManager(lua::LuaState& state);
// The asset cache's bundle index.
void RegisterAssetBundleDict(lua::LuaState& state);
// The asset cache.
void RegisterResourceMgr(lua::LuaState& state);
// The start-up preload lists.
void RegisterPreloadManager(lua::LuaState& state);
// The asset and scene loaders.
void RegisterAssetFileLoader(lua::LuaState& state);
void RegisterAtlasLoader(lua::LuaState& state);
void RegisterLoaderAgent(lua::LuaState& state);
void RegisterSceneLoader(lua::LuaState& state);
void RegisterSceneLoadManager(lua::LuaState& state);
void RegisterStaticAssetLoader(lua::LuaState& state);
// The toolkit's resource paths, on the "KEGUITools" table.
void RegisterKEGUIToolsResourcePaths(lua::LuaState& state);

// The configuration keys (ResourcesConfigKeys.cpp) and the commands (ResourcesCommands.cpp) that
// set the asset cache's and the loaders' services.
void RegisterResourcesConfigKeys();
void RegisterResourcesCommands();
// The toolbox parts that need the resource module, on the one Helper table.
void RegisterHelperPrefabPaths(lua::LuaState& state);
void RegisterHelperAssetFiles(lua::LuaState& state);
void RegisterHelperLauncherCheck(lua::LuaState& state);

}  // namespace orvessa
