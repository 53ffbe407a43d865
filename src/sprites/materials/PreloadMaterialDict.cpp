/*
 * Keeps a shared registry of materials by name, with grey twins for some, and switches the
 * materials of images, sprite renderers and web sprites. OnStart registers the component's own
 * list; AddDefine and AddGreyDefine add further ones. ChangeMaterial checks whether the object is
 * greyed and picks the twin itself, while ChangeMaterial2Grey and ChangeMaterialNormal apply the
 * material they are given. Those two go through the object's WebSpriteRecoder when it has one.
 */
#include "sprites/materials/PreloadMaterialDict.h"

#include <memory>
#include <string_view>

#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "sprites/web/WebSpriteRecoder.h"
#include "ui/components/Anim_NGray.h"
#include "ui/components/Anim_NGrayWithText.h"

namespace orvessa {

namespace materials_detail {

std::string MaterialText(const engine::Material* material) {
  return material ? material->GetName() : std::string("null");
}

}  // namespace materials_detail

namespace {

using materials_detail::MaterialText;

bool EndsWith(const std::string& text, std::string_view suffix) {
  // The size test comes first: with a longer suffix the unsigned subtraction would wrap round and
  // substr would throw.
  return text.size() >= suffix.size() &&
         std::string_view(text).substr(text.size() - suffix.size()) == suffix;
}

engine::Material* ImageMaterial(const engine::SceneObject* obj) {
  auto* image = obj->GetComponent<engine::ui::Image>();
  return image ? image->GetMaterial().Get() : nullptr;
}

engine::Material* RendererMaterial(const engine::SceneObject* obj) {
  auto* renderer = obj->GetComponent<engine::SpriteRenderer>();
  // The shared material: reading must not give the renderer an instance copy of its own.
  return renderer ? renderer->GetSharedMaterial().Get() : nullptr;
}

engine::Material* RawImageMaterial(const engine::SceneObject* obj) {
  auto* raw = obj->GetComponent<engine::ui::RawImage>();
  return raw ? raw->GetMaterial().Get() : nullptr;
}

// `mat`, or its twin when the object is greyed and has one.
engine::Material* ForLook(engine::SceneObject* obj, engine::Material* mat) {
  // A greyed object whose material has no twin gets the plain material.
  if (!mat || !PreloadMaterialDict::IsUsingGrey(obj)) return mat;
  engine::Material* twin = PreloadMaterialDict::GetGreyMaterial(mat->GetName());
  return twin ? twin : mat;
}

}  // namespace

const engine::TypeInfo& PreloadMaterialDict::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PreloadMaterialDict", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PreloadMaterialDict>(); });
    info.AddField(engine::MakeField("materiallist", &PreloadMaterialDict::materiallist));
    return info;
  }();
  return type;
}

void PreloadMaterialDict::OnStart() {
  for (const engine::Ref<engine::Material>& material : materiallist) {
    // No debug line is asked for here, so the listed materials are registered silently even with
    // enableDebug on.
    Define(material.Get(), false);
  }
}

// --- the registry ---

void PreloadMaterialDict::Define(engine::Material* m, bool withDebugLine) {
  if (!m) return;
  const std::string name = m->GetName();
  // The first material under a name stays; a later one of the same name is ignored, even if it is
  // another object.
  if (materialDict_.contains(name)) return;
  // The index is the size before the append, so the first material gets 0. Appending first would
  // make each index point one too far.
  materialDict_.emplace(name, static_cast<int32_t>(materials_.size()));
  materials_.emplace_back(m);
  if (withDebugLine && enableDebug) {
    engine::Debug::LogWarning(Format("-- Define1-1 {0} {1}\n", name, MaterialText(m)));
  }
}

void PreloadMaterialDict::AddDefine(engine::Material* m) {
  Define(m, true);
}

// The name must be the bare one, without clone or instance postfix, because GetGreyMaterial strips
// those before it looks. Unlike Define, a second call for a name replaces the earlier twin.
void PreloadMaterialDict::AddGreyDefine(const std::string& matname, engine::Material* mat) {
  greyMatDict_[matname] = engine::Ref<engine::Material>(mat);
  if (enableDebug) {
    engine::Debug::LogWarning(Format("-- Define {0} {1}\n", matname, MaterialText(mat)));
  }
  // The twin also joins the normal registry under its own name, so GetByName can find it.
  AddDefine(mat);
}

engine::Material* PreloadMaterialDict::GetByName(const std::string& name) {
  // The name is matched as given; postfixes are not stripped here as they are for grey twins.
  const auto found = materialDict_.find(name);
  if (found == materialDict_.end()) return nullptr;
  return materials_[static_cast<size_t>(found->second)].Get();
}

std::string PreloadMaterialDict::FixName(const std::string& matname) {
  std::string name = matname;
  const std::string_view clone = ClonePostfix;
  const std::string_view instance = Instancefix;
  // The clone postfix is tested first, so a name with the instance postfix followed by the clone
  // postfix loses both. Each is cut at most once.
  if (EndsWith(name, clone)) name.resize(name.size() - clone.size());
  if (EndsWith(name, instance)) name.resize(name.size() - instance.size());
  return name;
}

engine::Material* PreloadMaterialDict::GetGreyMaterial(const std::string& matname) {
  const auto found = greyMatDict_.find(FixName(matname));
  return found == greyMatDict_.end() ? nullptr : found->second.Get();
}

engine::Material* PreloadMaterialDict::FindGreyMaterial(engine::SceneObject* obj,
                                                        engine::Material* materialGray) {
  if (!obj) return materialGray;
  std::string name;
  // The last material found decides the name, so a raw image goes before a renderer and a renderer
  // before an image, the reverse of GetByObj.
  for (engine::Material* material :
       {ImageMaterial(obj), RendererMaterial(obj), RawImageMaterial(obj)}) {
    if (material) name = material->GetName();
  }
  engine::Material* twin = GetGreyMaterial(name);
  // The caller's material is the fallback when the object's material has no twin.
  return twin ? twin : materialGray;
}

engine::Material* PreloadMaterialDict::GetByObj(engine::SceneObject* obj) {
  if (!obj) return nullptr;
  if (engine::Material* material = ImageMaterial(obj)) return material;
  if (engine::Material* material = RendererMaterial(obj)) return material;
  return RawImageMaterial(obj);
}

bool PreloadMaterialDict::IsUsingGrey(engine::SceneObject* obj) {
  if (!obj) return false;
  // A grey component that is present but switched off does not settle the answer; the variant with
  // text is still asked.
  if (const auto* plain = obj->GetComponent<Anim_NGray>(); plain && plain->IsEnabledGray()) {
    return true;
  }
  const auto* withText = obj->GetComponent<Anim_NGrayWithText>();
  return withText && withText->IsEnabledGray();
}

// --- switching ---

void PreloadMaterialDict::ChangeMaterial(engine::SpriteRenderer* renderer, engine::Material* mat) {
  if (!renderer) return;
  // Going through ForLook keeps a greyed object grey when its material is changed meanwhile.
  renderer->SetMaterial(engine::Ref<engine::Material>(ForLook(renderer->GetSceneObject(), mat)));
}

void PreloadMaterialDict::ChangeMaterial(engine::ui::Image* image, engine::Material* mat) {
  if (!image) return;
  image->SetMaterial(engine::Ref<engine::Material>(ForLook(image->GetSceneObject(), mat)));
}

void PreloadMaterialDict::ChangeMaterial(WebSpriteRecoder* web, engine::Material* mat) {
  if (!web) return;
  if (!IsUsingGrey(web->GetSceneObject())) {
    web->SetMaterial(mat, false, mat);
    return;
  }
  // The web sprite receives the plain material as well as the one for the grey look; without a
  // twin both are the same.
  engine::Material* twin = mat ? GetGreyMaterial(mat->GetName()) : nullptr;
  web->SetMaterial(mat, true, twin ? twin : mat);
}

void PreloadMaterialDict::ChangeMaterial2Grey(engine::ui::Image* image, engine::Material* matGrey) {
  if (!image) return;
  if (enableDebug) {
    engine::Debug::LogWarning(Format("{0}--- mat3-4 {1} [{2}]. \n", Helper::Tick(),
                                     image->GetName(), MaterialText(matGrey)));
  }
  // With a WebSpriteRecoder on the object the change is left to it, and the image is not set here.
  if (auto* web = image->GetSceneObject()->GetComponent<WebSpriteRecoder>()) {
    web->ChangeMaterialFromAmin(matGrey, true);
    return;
  }
  // The material is used as it is, with no twin lookup, so the caller must already have chosen the
  // grey one, for example through FindGreyMaterial.
  image->SetMaterial(engine::Ref<engine::Material>(matGrey));
}

void PreloadMaterialDict::ChangeMaterial2Grey(engine::SpriteRenderer* renderer,
                                              engine::Material* matGrey) {
  if (!renderer) return;
  if (auto* web = renderer->GetSceneObject()->GetComponent<WebSpriteRecoder>()) {
    web->ChangeMaterialFromAmin(matGrey, true);
    return;
  }
  renderer->SetMaterial(engine::Ref<engine::Material>(matGrey));
}

void PreloadMaterialDict::ChangeMaterialNormal(engine::ui::Image* image, engine::Material* mat) {
  if (!image) return;
  if (enableDebug) {
    engine::Debug::LogWarning(
        Format("{0}--- mat3-5 {1} [{2}]. \n", Helper::Tick(), image->GetName(), MaterialText(mat)));
  }
  if (auto* web = image->GetSceneObject()->GetComponent<WebSpriteRecoder>()) {
    // The same call as for grey, with the flag false to mark the normal look.
    web->ChangeMaterialFromAmin(mat, false);
    return;
  }
  image->SetMaterial(engine::Ref<engine::Material>(mat));
}

void PreloadMaterialDict::ChangeMaterialNormal(engine::SpriteRenderer* renderer,
                                               engine::Material* mat) {
  if (!renderer) return;
  if (auto* web = renderer->GetSceneObject()->GetComponent<WebSpriteRecoder>()) {
    web->ChangeMaterialFromAmin(mat, false);
    return;
  }
  renderer->SetMaterial(engine::Ref<engine::Material>(mat));
}

void PreloadMaterialDict::PrintAllMaterails() {
  // Stands in for a missing material or shader, so the listing can go on: an entry whose material
  // is gone prints as "null:missing".
  auto shaderName = [](const engine::Material* material) {
    const engine::Shader* shader = material ? material->GetShader() : nullptr;
    return shader ? shader->GetName() : std::string("missing");
  };
  std::string text = "-- Normal:\n";
  for (const engine::Ref<engine::Material>& material : materials_) {
    text += MaterialText(material.Get()) + ":" + shaderName(material.Get()) + "\n";
  }
  text += "-- Grey:\n";
  // Listed under the name of the material each twin replaces, not the twin's own; twins added
  // through AddGreyDefine can therefore show up in both parts.
  for (const auto& [name, twin] : greyMatDict_) {
    text += name + ":" + shaderName(twin.Get()) + "\n";
  }
  engine::Debug::LogWarning(text);
}

void PreloadMaterialDict::ResetStatics() {
  // The dictionary holds indexes into materials_, so the two must be cleared together.
  materialDict_.clear();
  materials_.clear();
  greyMatDict_.clear();
  enableDebug = false;
}

}  // namespace orvessa
