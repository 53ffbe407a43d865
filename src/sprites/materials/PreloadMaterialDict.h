#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace engine

namespace orvessa {

class WebSpriteRecoder;

// The process-wide registry of named materials and of the grey twin of each material name.
// Interface images and sprite renderers switch between their normal look and a grey one
// through it: code that puts a material on a greyed object gets the material's twin instead.
// The registry is class-wide and lives for the process; the component (a singleton, the first
// to wake) only contributes the materials authored on its object ("materiallist"), which it
// registers on its first tick. A name keeps the first material registered under it; a twin
// registered again replaces the earlier one. Main thread only.
class PreloadMaterialDict : public ComponentSingleton<PreloadMaterialDict> {
  ENGINE_COMPONENT(PreloadMaterialDict)

 public:
  // The suffixes FixName removes from a material name.
  static constexpr const char* ClonePostfix = "(Clone)";
  static constexpr const char* Instancefix = " (Instance)";

  // Writes a warning for every registration and material switch.
  static inline bool enableDebug = false;

  // The materials authored on the singleton's object (scene field "materiallist").
  std::vector<engine::Ref<engine::Material>> materiallist;

  // Registers the material under its name; nothing for none or a name already registered.
  static void AddDefine(engine::Material* m);
  // Makes `mat` the grey twin of the name `matname` (replacing an earlier twin) and registers
  // it under its own name too.
  static void AddGreyDefine(const std::string& matname, engine::Material* mat);
  // The material registered under exactly that name, else none.
  static engine::Material* GetByName(const std::string& name);
  // The name without a trailing "(Clone)", then without a trailing " (Instance)".
  static std::string FixName(const std::string& matname);
  // The twin registered under FixName(matname), else none.
  static engine::Material* GetGreyMaterial(const std::string& matname);
  // The twin of the object's material (of its image, sprite renderer or raw image: the last
  // of them present with a material), else `materialGray`; `materialGray` for no object.
  static engine::Material* FindGreyMaterial(engine::SceneObject* obj,
                                            engine::Material* materialGray);
  // The material of the object's image, else of its sprite renderer, else of its raw image.
  static engine::Material* GetByObj(engine::SceneObject* obj);
  // Whether the object carries a grey effect component (plain or with text) whose grey is on.
  static bool IsUsingGrey(engine::SceneObject* obj);

  // Puts `mat` on the target; on a greyed object its twin instead, when one is registered.
  static void ChangeMaterial(engine::SpriteRenderer* renderer, engine::Material* mat);
  static void ChangeMaterial(engine::ui::Image* image, engine::Material* mat);
  // The downloaded-sprite component's SetMaterial(mat, false, mat), or on a greyed object
  // SetMaterial(mat, true, the twin of mat or mat itself).
  static void ChangeMaterial(WebSpriteRecoder* web, engine::Material* mat);
  // The grey look: through the object's downloaded-sprite component when it has one
  // (ChangeMaterialFromAmin(matGrey, true)), else the target's material becomes matGrey.
  static void ChangeMaterial2Grey(engine::ui::Image* image, engine::Material* matGrey);
  static void ChangeMaterial2Grey(engine::SpriteRenderer* renderer, engine::Material* matGrey);
  // The normal look, the same way (ChangeMaterialFromAmin(mat, false)).
  static void ChangeMaterialNormal(engine::ui::Image* image, engine::Material* mat);
  static void ChangeMaterialNormal(engine::SpriteRenderer* renderer, engine::Material* mat);
  // One warning listing the registered materials and the twins with their shaders.
  static void PrintAllMaterails();

  // Forgets every registration and twin and switches the debug lines off. For tests, which
  // share one process.
  static void ResetStatics();

 protected:
  void OnStart() override;

 private:
  static void Define(engine::Material* m, bool withDebugLine);

  // Name -> position in materials_.
  static inline std::unordered_map<std::string, int32_t> materialDict_;
  static inline std::vector<engine::Ref<engine::Material>> materials_;
  // Twins by material name, listed in name order.
  static inline std::map<std::string, engine::Ref<engine::Material>> greyMatDict_;
};

namespace materials_detail {

// A material as the debug lines show it: its name, or "null".
std::string MaterialText(const engine::Material* material);

}  // namespace materials_detail

}  // namespace orvessa
