#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "core/Internal.h"

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/typed/KSerializeMaterial.h"

namespace orvessa {

class TextureLoader;

// Builds a material at run time from a serialized description (a KSerializeMaterial asset,
// loaded through an asset-file loader): the shader from its own bundle (else the engine's
// shader of that name, else "Diffuse"), then every property in order. A property value that
// does not parse is logged and skipped; the others still apply. Callbacks get the material,
// or none when the description is missing. The textures stay loaded, and the material lives,
// until the loader is disposed.
class MaterialLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(MaterialLoader)

 public:
  using MaterialCallback = std::function<void(bool isOk, engine::Material* material)>;

  static std::shared_ptr<MaterialLoader> Load(const std::string& path,
                                              const MaterialCallback& callback);

  // The built material; none until it is built.
  ORVESSA_PROPERTY engine::Material* Mat() const { return mat_.Get(); }

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void OnFinish(const LoaderResult& result) override;
  void DoDispose() override;

 private:
  // What the build reads, copied out of the asset so that it does not depend on the asset
  // staying loaded.
  struct Description {
    std::string MaterialName;
    std::string ShaderName;
    std::string ShaderPath;
    std::vector<KSerializeMaterialProperty> Props;
  };

  static engine::Routine LoadMaterial(std::shared_ptr<MaterialLoader> self);
  static engine::Routine BuildMaterial(std::shared_ptr<MaterialLoader> self, Description d);
  static engine::Routine SetTextureProperty(std::shared_ptr<MaterialLoader> self,
                                            KSerializeMaterialProperty property);
  void SetColorProperty(const KSerializeMaterialProperty& property);
  void SetRangeProperty(const KSerializeMaterialProperty& property);
  void SetVectorProperty(const KSerializeMaterialProperty& property);
  void LogBadValue(const char* kind, const KSerializeMaterialProperty& property,
                   const std::string& reason) const;

  engine::Ref<engine::Material> mat_;
  std::vector<std::shared_ptr<TextureLoader>> textureLoaders_;
};

}  // namespace orvessa
