#include <cstdint>
#include <unordered_set>

#include "core/lua/bindings/MathTables.h"
#include "overlays/FogMgrBindings.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A script's set of cells: an array of {x, y} (or {x = , y = }) cells; other entries are not
// cells and are left out.
std::unordered_set<engine::Vector2Int> CellsFromTable(const lua::LuaTable& table) {
  std::unordered_set<engine::Vector2Int> cells;
  if (!table.IsValid()) return cells;
  table.ForEach([&cells](const lua::Value& /*key*/, const lua::Value& value) {
    const lua::LuaTable cell = value.AsTable();
    if (!cell.IsValid()) return;
    const bool named = cell.ContainsKey("x");
    const lua::Value x = named ? cell.Get("x") : cell.Get(1);
    const lua::Value y = named ? cell.Get("y") : cell.Get(2);
    if (!x.IsNumber() || !y.IsNumber()) return;
    cells.insert({static_cast<int32_t>(x.AsInteger()), static_cast<int32_t>(y.AsInteger())});
  });
  return cells;
}

}  // namespace

void BindFogPickingTypes(lua::LuaState& state) {
  using State = FogPickedState;
  lua::BindEnum<State>(state, "FogPickedState",
                       {{"NoSelected", State::NoSelected},
                        {"SelectedOK", State::SelectedOK},
                        {"SelectedInvaid", State::SelectedInvaid}});
}

void BindFogPicking(lua::ClassBinder<FogMgr>& binder) {
  using F = FogMgr;
  binder
      .Property(
          "pickedFlashSpeed", [](const F& f) { return f.pickedFlashSpeed; },
          [](F& f, float speed) { f.pickedFlashSpeed = speed; })
      .Method("ClickFog2", &F::ClickFog2)
      .Method("GetGroundPosFromTouch", &F::GetGroundPosFromTouch)
      .Method("ClickFog", &F::ClickFog)
      // Scripts hold no pick record: the pick keeps the manager's own one as it was.
      .Method("PickFogCell", [](F& f, bool shown, int32_t coordX,
                                int32_t coordY) { f.PickFogCell(shown, coordX, coordY, nullptr); })
      .Method("CheckPickedState", &F::CheckPickedState)
      .Static("ClearClicked", &F::ClearClicked)
      .Method("DoClearClicked", &F::DoClearClicked)
      .Method("ClickFogGroup", &F::ClickFogGroup)
      .Static("FindUnlockFogGroup", &F::FindUnlockFogGroup)
      .Method("DoFindUnlockFogGroup",
              [](F& f, const lua::LuaTable& expected) {
                return f.DoFindUnlockFogGroup(CellsFromTable(expected));
              })
      // Three results: whether a cell was found, its x and its y.
      .Method("FindFogNeaset",
              [](F& f, int32_t x0, int32_t y0, const lua::LuaTable& expected) {
                return f.FindFogNeaset(x0, y0, CellsFromTable(expected));
              })
      .Static("ClickLastFogGroup", &F::ClickLastFogGroup)
      // The puzzle grid's scene object, or any component on it.
      .Static("UpdateUIGirdByPicked",
              [](const lua::Value& gridOb) {
                engine::Object* object = gridOb.AsObject().Get();
                auto* scene = dynamic_cast<engine::SceneObject*>(object);
                if (auto* component = dynamic_cast<engine::Component*>(object)) {
                  scene = component->GetSceneObject();
                }
                F::UpdateUIGirdByPicked(scene);
              })
      .Method("UpdateFogQuadPickedColor", &F::UpdateFogQuadPickedColor)
      .Method("UpdateFogBlockPickedColor", &F::UpdateFogBlockPickedColor);
}

}  // namespace orvessa
