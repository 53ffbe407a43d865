/*
 * Builds a Material at run time from a KSerializeMaterial description. Init starts LoadMaterial,
 * which waits for the description and then runs BuildMaterial; that waits for the shader, creates
 * the material and applies the properties in turn, with SetTextureProperty as a further nested
 * routine. They share mat_, the material being built, and textureLoaders_, which holds the texture
 * loaders until DoDispose because the material uses their textures. Each routine takes the loader
 * as a shared pointer, which keeps it alive through the waits.
 */
#include "resources/loaders/typed/MaterialLoader.h"

#include <utility>

#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/settings/KTool.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/routine/Yield.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderDiagnostics.h"
#include "resources/loaders/typed/MaterialPropertyGrammar.h"
#include "resources/loaders/typed/ShaderLoader.h"
#include "resources/loaders/typed/TextureLoader.h"

namespace orvessa {

std::shared_ptr<MaterialLoader> MaterialLoader::Load(const std::string& path,
                                                     const MaterialCallback& callback) {
  LoaderDelgate delegate;
  if (callback) {
    delegate = [callback](bool isOk, const LoaderResult& result) {
      callback(isOk, result.ObjectAs<engine::Material>());
    };
  }
  return AutoNew<MaterialLoader>(path, delegate);
}

void MaterialLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  KResourceModule::StartLoaderRoutine(
      LoadMaterial(std::static_pointer_cast<MaterialLoader>(shared_from_this())));
}

engine::Routine MaterialLoader::LoadMaterial(std::shared_ptr<MaterialLoader> self) {
  std::shared_ptr<AssetFileLoader> fileLoader =
      AssetFileLoader::Load(self->Url(), {}, LoaderMode::Async);
  // Progress follows the description file alone: the shader and texture loads that come afterwards
  // do not call SetProgress on this loader.
  while (!fileLoader->IsCompleted()) {
    self->SetProgress(fileLoader->Progress());
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  // A failed load and an asset of another kind both end up null here, and both finish the loader
  // with null.
  const auto* asset = dynamic_cast<const KSerializeMaterial*>(fileLoader->Asset());
  if (!asset) {
    fileLoader->Release();
    self->OnFinish(nullptr);
    co_return;
  }
  // The texts and properties are copied out, so BuildMaterial, which may run over many frames,
  // does not read from the asset.
  Description description{asset->MaterialName, asset->ShaderName, asset->ShaderPath, asset->Props};
  self->SetDesc(description.ShaderName);
  Debuger::Assert(!self->mat_.Get(), "[MaterialLoader]The material of {0} is built already",
                  self->Url());

  // Resumes only when the whole build is over, nested texture loads included, so mat_ has its
  // final state below.
  auto build = engine::Yield::Routine(BuildMaterial(self, std::move(description)));
  co_yield std::move(build);

  Debuger::Assert(self->mat_.Get() != nullptr, "[MaterialLoader]No material built for {0}",
                  self->Url());
  fileLoader->Release();
  LoaderDiagnostics::AssetLoaded("Material", self->Url(), self->mat_.Get());
  self->OnFinish(self->mat_.Get());
  // Disposed before it finished (the disposal of an unfinished loader frees nothing): the
  // texture loaders and the material go now.
  if (self->IsDisposedFinished()) self->DoDispose();
}

engine::Routine MaterialLoader::BuildMaterial(std::shared_ptr<MaterialLoader> self, Description d) {
  // Shaders stay loaded: the shader loader is not released.
  std::shared_ptr<ShaderLoader> shaderLoader = ShaderLoader::Load(d.ShaderPath, {});
  while (!shaderLoader->IsCompleted()) {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  // The shader is sought in three steps. For "Custom/Glow" in "shaders/glow.k", the loader's
  // result for that path comes first, then a lookup of the name "Custom/Glow", and last the
  // "Diffuse" shader, so that a missing shader still gives a material.
  engine::Shader* shader = shaderLoader->ResultObject().ObjectAs<engine::Shader>();
  if (!shader) {
    shader = KTool::FindShader(d.ShaderName);
    Log::Warning("无法加载Shader资源: {0}, 使用Shaders.Find代替", d.ShaderName);
    if (!shader) {
      Log::Warning("找不到Shader: {0}, 使用Diffuse临时代替", d.ShaderName);
      shader = KTool::FindShader("Diffuse");
    }
  }
  Debuger::Assert(shader != nullptr, "[MaterialLoader]No shader for {0}", self->Url());

  engine::Material* material = engine::Material::Create(shader);
  Debuger::Assert(material != nullptr, "[MaterialLoader]No material made for {0}", self->Url());
  material->SetName(d.MaterialName);
  // Later code goes through this Ref and not the raw pointer, because the Ref reads null once the
  // material has been destroyed during a wait.
  self->mat_ = engine::Ref<engine::Material>(material);

  for (const KSerializeMaterialProperty& property : d.Props) {
    // The material may be destroyed by others while textures load; the rest then has
    // nowhere to go.
    if (!self->mat_) co_return;
    switch (property.Type) {
      case ShaderType::Texture: {
        // The next property waits until this texture is done, so properties take effect in list
        // order, and when two entries name the same shader property the later one stands.
        auto texture = engine::Yield::Routine(SetTextureProperty(self, property));
        co_yield std::move(texture);
        break;
      }
      case ShaderType::Color:
        self->SetColorProperty(property);
        break;
      case ShaderType::Range:
        self->SetRangeProperty(property);
        break;
      case ShaderType::Vector:
        self->SetVectorProperty(property);
        break;
      // Render textures and numbers without a ShaderType name are passed over without a log line.
      case ShaderType::RenderTexture:
      default:
        break;
    }
  }
}

// The property is taken by value, so the coroutine has its own copy to use after the wait.
engine::Routine MaterialLoader::SetTextureProperty(std::shared_ptr<MaterialLoader> self,
                                                   KSerializeMaterialProperty property) {
  std::string error;
  const auto value = material_grammar::ParseTexture(property.PropValue, error);
  if (!value) {
    self->LogBadValue("texture", property, error);
    co_return;
  }
  std::shared_ptr<TextureLoader> textureLoader = TextureLoader::Load(value->path, {});
  // Recorded before the wait, so that DoDispose releases this loader even when no texture comes of
  // it.
  self->textureLoaders_.push_back(textureLoader);
  while (!textureLoader->IsCompleted()) {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  engine::Texture* texture = textureLoader->ResultObject().ObjectAs<engine::Texture>();
  if (!texture) {
    Log::Error("找不到纹理: {0}", value->path);
    co_return;
  }
  // The material is looked up again because it may have been destroyed while the texture loaded.
  if (engine::Material* material = self->mat_.Get()) {
    material->SetTexture(property.PropName, texture);
    material->SetTextureScale(property.PropName, value->tiling);
    material->SetTextureOffset(property.PropName, value->offset);
  }
}

// mat_ is used without a null check here and in the range and vector setters: BuildMaterial tests
// it just before the call, with no wait in between.
void MaterialLoader::SetColorProperty(const KSerializeMaterialProperty& property) {
  // A shader without this property is no error for a colour or a vector, whereas SetRangeProperty
  // logs one.
  if (!mat_->HasProperty(property.PropName)) return;
  std::string error;
  if (const auto color = material_grammar::ParseColor(property.PropValue, error)) {
    mat_->SetColor(property.PropName, *color);
  } else {
    LogBadValue("colour", property, error);
  }
}

void MaterialLoader::SetRangeProperty(const KSerializeMaterialProperty& property) {
  if (!mat_->HasProperty(property.PropName)) {
    Log::Error("[_SetMatRange]Cannot find shader property: {0}", property.PropName);
    return;
  }
  std::string error;
  if (const auto number = material_grammar::ParseRange(property.PropValue, error)) {
    mat_->SetFloat(property.PropName, *number);
  } else {
    LogBadValue("range", property, error);
  }
}

void MaterialLoader::SetVectorProperty(const KSerializeMaterialProperty& property) {
  if (!mat_->HasProperty(property.PropName)) return;
  std::string error;
  if (const auto vector = material_grammar::ParseVector(property.PropValue, error)) {
    mat_->SetVector(property.PropName, *vector);
  } else {
    LogBadValue("vector", property, error);
  }
}

// A value that cannot be read costs only its own property: the setter leaves the material
// unchanged and the build goes on with the next entry.
void MaterialLoader::LogBadValue(const char* kind, const KSerializeMaterialProperty& property,
                                 const std::string& reason) const {
  Log::Error(
      "[MaterialLoader]Skipped property {0} of {1}: the {2} value \"{3}\" cannot be read ({4})",
      property.PropName, Url(), kind, property.PropValue, reason);
}

void MaterialLoader::OnFinish(const LoaderResult& result) {
  // A null result is logged but still passed to the base class, so the loader completes after a
  // failure too.
  if (!result.ObjectAs<engine::Material>()) {
    Log::Error("[MaterialLoader:OnFinishe] Null Material: {0}", Url());
  }
  AbstractResourceLoader::OnFinish(result);
}

void MaterialLoader::DoDispose() {
  for (const std::shared_ptr<TextureLoader>& loader : textureLoaders_) loader->Release();
  textureLoaders_.clear();
  // The pointer is null when the material was never built or was destroyed elsewhere. Both fields
  // are emptied, so a second run would find nothing to release or destroy.
  if (engine::Material* material = mat_.Get()) engine::Destroy(material);
  mat_ = engine::Ref<engine::Material>();
}

}  // namespace orvessa
