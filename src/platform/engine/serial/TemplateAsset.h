#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/serial/SerializationContext.h"

namespace engine {

class AssetSource;
class SceneObject;

// Template and scene assets of bundles and the resources folder.
class TemplateAsset {
 public:
  // A template as a detached tree (outside every scene, no callbacks) whose root takes the
  // asset's name; instantiating it builds copies straight from the parsed JSON. nullptr
  // after one log line naming `sourceName`.
  static SceneObject* Load(const std::string& name, const std::string& sourceName,
                           std::string_view text, const AssetResolver& assetResolver);

  // Adds the asset kinds "template" (a detached SceneObject tree) and "scene" (a SceneAsset)
  // to the asset kind table; calling it again does nothing.
  static void RegisterAssetKinds();

  // The loaders behind the two kinds.
  static Object* LoadTemplateSource(const AssetSource& source);
  static Object* LoadSceneSource(const AssetSource& source);
};

// A scene file held as an asset: its bytes, and a builder that makes scenes from them with
// asset references resolved as for the asset itself.
class SceneAsset : public Object {
 public:
  SceneAsset(std::string name, std::string sourceName, std::vector<uint8_t> bytes,
             AssetResolver assetResolver)
      : Object(std::move(name)),
        sourceName_(std::move(sourceName)),
        bytes_(std::move(bytes)),
        resolver_(std::move(assetResolver)) {}

  const std::vector<uint8_t>& GetBytes() const { return bytes_; }
  SceneBuilder Builder() const;

  const char* TypeName() const override { return "SceneAsset"; }

 private:
  std::string sourceName_;
  std::vector<uint8_t> bytes_;
  AssetResolver resolver_;
};

}  // namespace engine
