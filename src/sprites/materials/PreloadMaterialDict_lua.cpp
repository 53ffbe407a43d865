/*
 * One binder chain publishes the material registry to Lua under the class name
 * "PreloadMaterialDict". Static methods are bound directly or, where overloaded, through one small
 * lambda per target type, so the registry's state stays on the C++ side. The authored list is the
 * only per-object value, and it is converted between a C++ vector and a Lua array in both
 * directions. RegisterPreloadMaterialDict must have run on a Lua state before scripts there can
 * use the class.
 */
#include <cstdint>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/web/WebSpriteRecoder.h"

namespace orvessa {

void RegisterPreloadMaterialDict(lua::LuaState& state) {
  using Dict = PreloadMaterialDict;
  using engine::Material;
  using engine::SpriteRenderer;
  using engine::ui::Image;
  lua::ClassBinder<Dict>(state, "PreloadMaterialDict")
      .Static("New", lua::ComponentConstructor<Dict>())
      .StaticField("Instance", [] { return Dict::Instance(); })
      .StaticField("ClonePostfix", [] { return Dict::ClonePostfix; })
      .StaticField("Instancefix", [] { return Dict::Instancefix; })
      .StaticField(
          "enableDebug", [] { return Dict::enableDebug; },
          [](bool enabled) { Dict::enableDebug = enabled; })
      // An array of the authored materials; assigning an array replaces it (anything in it
      // that is no material counts as none).
      .Property(
          "materiallist",
          [](const Dict& dict) {
            // Scripts get a fresh array, so changing that array leaves the component's list alone
            // until it is assigned back.
            return std::vector<lua::Value>(dict.materiallist.begin(), dict.materiallist.end());
          },
          [](Dict& dict, const lua::LuaTable& items) {
            std::vector<engine::Ref<Material>> materials;
            // Lua arrays start at 1, so the last index is included. An empty table gives count 0
            // and clears the list.
            for (int64_t i = 1, count = items.IsEmpty() ? 0 : items.Length(); i <= count; ++i) {
              // The cast yields null for an object of another type, and that null is still
              // appended to keep positions: {matA, texture, matB} becomes {matA, none, matB}.
              materials.emplace_back(dynamic_cast<Material*>(items.Get(i).AsObject().Get()));
            }
            // This swaps the list only; the assignment itself registers nothing in the dictionary.
            dict.materiallist = std::move(materials);
          })
      .Static("AddDefine", &Dict::AddDefine)
      .Static("AddGreyDefine", &Dict::AddGreyDefine)
      .Static("GetByName", &Dict::GetByName)
      .Static("FixName", &Dict::FixName)
      .Static("GetGreyMaterial", &Dict::GetGreyMaterial)
      .Static("FindGreyMaterial", &Dict::FindGreyMaterial)
      .Static("GetByObj", &Dict::GetByObj)
      .Static("IsUsingGrey", &Dict::IsUsingGrey)
      // The overloads are told apart by the target's kind.
      .Static(
          "ChangeMaterial",
          [](SpriteRenderer* renderer, Material* mat) { Dict::ChangeMaterial(renderer, mat); },
          [](Image* image, Material* mat) { Dict::ChangeMaterial(image, mat); },
          [](WebSpriteRecoder* web, Material* mat) { Dict::ChangeMaterial(web, mat); })
      .Static(
          "ChangeMaterial2Grey",
          [](SpriteRenderer* renderer, Material* mat) { Dict::ChangeMaterial2Grey(renderer, mat); },
          [](Image* image, Material* mat) { Dict::ChangeMaterial2Grey(image, mat); })
      .Static(
          "ChangeMaterialNormal",
          [](SpriteRenderer* renderer, Material* mat) {
            Dict::ChangeMaterialNormal(renderer, mat);
          },
          [](Image* image, Material* mat) { Dict::ChangeMaterialNormal(image, mat); })
      .Static("PrintAllMaterails", &Dict::PrintAllMaterails);
}

}  // namespace orvessa
