/*
 * Exposes ReplaceSecTexture and its MaterialType enum to Lua through one registration call on the
 * given state. Scripts create the component with New, reach its fields through getter and setter
 * pairs, and call its methods by name. The binding keeps no state of its own: each accessor works
 * directly on the component it is handed.
 */
#include <string>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/materials/ReplaceSecTexture.h"

namespace orvessa {

void RegisterReplaceSecTexture(lua::LuaState& state) {
  using Replace = ReplaceSecTexture;
  // The rows are written by hand, so a value added to MaterialType stays out of this script table
  // until it gets a row here too.
  lua::BindEnum<MaterialType>(state, "MaterialType",
                              {{"UI_Gray", MaterialType::UI_Gray},
                               {"World_Color1", MaterialType::World_Color1},
                               {"World_Color2", MaterialType::World_Color2},
                               {"World_Mask", MaterialType::World_Mask}});
  // The quoted strings are the names scripts look up, including spellings such as
  // PrintMaterailInfo, so changing one breaks the scripts that use it even though the C++ still
  // builds.
  lua::ClassBinder<Replace>(state, "ReplaceSecTexture")
      .Static("New", lua::ComponentConstructor<Replace>())
      .StaticField("Color1Name", [] { return std::string(Replace::Color1Name); })
      .StaticField("Color2Name", [] { return std::string(Replace::Color2Name); })
      .StaticField("MaskName", [] { return std::string(Replace::MaskName); })
      .StaticField("GrayName", [] { return std::string(Replace::GrayName); })
      .Static("TryGetColor", &Replace::TryGetColor)
      .Static("GetMaterialBaseName", &Replace::GetMaterialBaseName)
      .Static("GetColorHash", &Replace::GetColorHash)
      .Property(
          "_matType", [](const Replace& r) { return r._matType; },
          [](Replace& r, MaterialType type) { r._matType = type; })
      .Property(
          "_maskTexture", [](const Replace& r) { return r._maskTexture; },
          [](Replace& r, engine::Texture* texture) {
            // Scripts hand over a plain pointer while the field is an engine::Ref, so the setter
            // wraps it before storing.
            r._maskTexture = engine::Ref<engine::Texture>(texture);
          })
      .Property(
          "_color1", [](const Replace& r) { return r._color1; },
          [](Replace& r, const engine::Color& color) { r._color1 = color; })
      .Property(
          "_color2", [](const Replace& r) { return r._color2; },
          [](Replace& r, const engine::Color& color) { r._color2 = color; })
      // Write only: reading gives nil.
      .Property(
          "EnableManualUpdate", [](const Replace&) { return lua::Value(); },
          [](Replace& r, bool manualUpdate) { r.SetEnableManualUpdate(manualUpdate); })
      .Method("UpdateRenderTex", &Replace::UpdateRenderTex)
      .Method("SetGray", &Replace::SetGray)
      .Method("InitFieldValue", &Replace::InitFieldValue)
      .Method(
          "ChangeMaterialFormCache",
          [](Replace& r, engine::Material* templateMat) { r.ChangeMaterialFormCache(templateMat); })
      .Method("SetColor", &Replace::SetColor)
      .Method("RemoveMaterialRef", &Replace::RemoveMaterialRef)
      .Method("PrintMaterailInfo", &Replace::PrintMaterailInfo);
}

}  // namespace orvessa
