#pragma once

#include <memory>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

class AbstractResourceLoader;

// The editor's view of the loaders and of the assets they loaded: one scene object per live
// loader, named "<type>-<url>-<desc>" under "ResourceLoaderDebuger"/<type>, and one per loaded
// asset, named "Lo-<type>-<url>" under "LoadedAssetDebugger"/<type>. Outside the editor every
// call does nothing. The group objects survive scene loads.
class ORVESSA_INTERNAL LoaderDiagnostics {
 public:
  static constexpr const char* kLoaderGroup = "ResourceLoaderDebuger";
  static constexpr const char* kLoadedAssetGroup = "LoadedAssetDebugger";

  // A loader was made for `url` (before its Init, so its description may still change).
  static void LoaderCreated(AbstractResourceLoader& loader, const std::string& url);
  // The loader's description changed: its object takes the new name.
  static void DescChanged(const AbstractResourceLoader& loader);
  // The loader is disposed: its object goes.
  static void LoaderDisposed(const AbstractResourceLoader& loader);
  // An asset a loader of `url` delivered; `type` is the group it is listed under.
  static void AssetLoaded(const std::string& type, const std::string& url, engine::Object* asset);

  // The debug object of a loader, or null (outside the editor, or once it is gone).
  static engine::SceneObject* FindLoaderObject(const AbstractResourceLoader& loader);
  // Forgets every loader's object (tests share a process).
  static void Reset();
};

// What a loader's debug object shows: the loader's reference count and load time, read live.
class ORVESSA_INTERNAL ResourceLoaderDebugInfo : public engine::Behaviour {
  ENGINE_COMPONENT(ResourceLoaderDebugInfo)

 public:
  std::weak_ptr<AbstractResourceLoader> loader;
  int32_t RefCount() const;
  float FinishUsedTime() const;
};

// What a loaded asset's debug object shows. The object leaves its group (it is destroyed)
// once the asset is gone.
class ORVESSA_INTERNAL LoadedAssetDebugInfo : public engine::Behaviour {
  ENGINE_COMPONENT(LoadedAssetDebugInfo)

 public:
  engine::Ref<engine::Object> asset;
  std::string typeText;
  std::string memorySize;

 protected:
  void OnLateTick() override;
};

}  // namespace orvessa
