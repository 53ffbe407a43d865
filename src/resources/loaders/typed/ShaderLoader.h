#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/render/Shader.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

// A shader from a bundle of its own: the url is the bundle's url, the shader is the bundle's
// main asset (the one named after the bundle's file name). Callbacks get the shader, or none
// when the bundle or the shader is missing. The shader is destroyed with the loader.
class ShaderLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(ShaderLoader)

 public:
  using ShaderCallback = std::function<void(bool isOk, engine::Shader* shader)>;

  static std::shared_ptr<ShaderLoader> Load(const std::string& path,
                                            const ShaderCallback& callback);

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void DoDispose() override;

 private:
  static engine::Routine LoadShader(std::shared_ptr<ShaderLoader> self);
};

}  // namespace orvessa
