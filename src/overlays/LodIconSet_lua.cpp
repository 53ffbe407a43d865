/*
 * Lets Lua scripts create and drive the icon-set mesh component. Arguments that come as tables are
 * first converted by the icon_set_tables helpers, which are also given the script-facing method
 * name; the other calls pass straight on to the C++ methods.
 */
#include <cstdint>
#include <vector>

#include "overlays/IconSetTables.h"
#include "overlays/LodIconSet.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// The mesh component of an icon set. The data record crosses as a table of its keys, the
// corner lists as arrays of {x =, y =}; an 8-bit colour reads back as a colour of bytes / 255.
void RegisterLodIconSet(lua::LuaState& state) {
  using Lod = LodIconSet;
  namespace tables = icon_set_tables;
  lua::ClassBinder<Lod> binder(state, "LodIconSet");
  binder.Static("New", lua::ComponentConstructor<Lod>())
      .Method("RebuildMesh",
              [](Lod& self, const lua::LuaTable& data, int32_t pcount) {
                // A script that passes 3 for pcount gets the index range colours even if its
                // points carry a colour id.
                self.RebuildMesh(tables::DataOf(data, "LodIconSet.RebuildMesh"), pcount);
              })
      .Method("SetColor", [](Lod& self, const engine::Color& color) { self.SetColor(color); })
      .Method("SetColor2", [](Lod& self, const engine::Color& color, int32_t minIdx,
                              int32_t maxIdx) { self.SetColor2(color, minIdx, maxIdx); })
      .Method("SetColor3", [](Lod& self, const engine::Color& color) { self.SetColor3(color); })
      .Method("GetColor32",
              [](const Lod& self, int32_t colorId) {
                // A component set as 0.5 cannot read back exactly, since 0.5 × 255 = 127.5 lies
                // between two byte values.
                return static_cast<engine::Color>(self.GetColor32(colorId));
              })
      .Method("InitQuad",
              [](Lod& self, const lua::LuaTable& posArray, const engine::Color& color) {
                self.InitQuad(tables::Vector2sOf(posArray, "LodIconSet.InitQuad"), color);
              })
      .Method("UpdateQuad", [](Lod& self, bool force) { self.UpdateQuad(force); })
      .Method("SetCanUpdate", [](Lod& self, bool canUpdate) { self.SetCanUpdate(canUpdate); })
      .Method("UpdateLod", [](Lod& self) { self.UpdateLod(); })
      .Method("ConvertPivotUV",
              [](Lod& self, const engine::Vector3& pivot, int32_t count, const lua::LuaTable& uvs) {
                // The method ignores its arguments, yet the table is still converted before the
                // call.
                self.ConvertPivotUV(pivot, count,
                                    tables::Vector2sOf(uvs, "LodIconSet.ConvertPivotUV"));
              })
      .Method("OnUnSpawn", [](Lod& self) { self.OnUnSpawn(); });
  // Only RebuildMesh reads the scale, so a new value shows after the next build.
  BindField(binder, "iconScale", &Lod::iconScale);
  BindField(binder, "rebuildIndex", &Lod::rebuildIndex);
}

}  // namespace orvessa
