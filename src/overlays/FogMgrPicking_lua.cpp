#include <cstdint>
#include <unordered_set>

#include "core/lua/bindings/MathTables.h"
#include "overlays/FogMgrBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindFogPicking(lua::ClassBinder<FogMgr>& binder) {
  using F = FogMgr;
  binder
      .Property(
          "pickedFlashSpeed", [](const F& f) { return f.pickedFlashSpeed; },
          [](F& f, float speed) { f.pickedFlashSpeed = speed; })
      .Method("ClickFog2", &F::ClickFog2)
      .Method("GetGroundPosFromTouch", &F::GetGroundPosFromTouch)
      .Method("ClickFog", &F::ClickFog)
      .Method("PickFogCell", [](F& f, bool shown, int32_t coordX,
                                int32_t coordY) { f.PickFogCell(shown, coordX, coordY, nullptr); })
      .Method("CheckPickedState", &F::CheckPickedState)
      .Static("ClearClicked", &F::ClearClicked)
      .Method("DoClearClicked", &F::DoClearClicked)
      .Method("ClickFogGroup", &F::ClickFogGroup)
      .Static("FindUnlockFogGroup", &F::FindUnlockFogGroup)
      .Method("DoFindUnlockFogGroup",
              [](F& f) { return f.DoFindUnlockFogGroup(std::unordered_set<engine::Vector2Int>{}); })
      .Method("FindFogNeaset",
              [](F& f, int32_t x0, int32_t y0) {
                return f.FindFogNeaset(x0, y0, std::unordered_set<engine::Vector2Int>{});
              })
      .Static("ClickLastFogGroup", &F::ClickLastFogGroup)
      .Static("UpdateUIGirdByPicked", &F::UpdateUIGirdByPicked)
      .Method("UpdateFogQuadPickedColor", &F::UpdateFogQuadPickedColor)
      .Method("UpdateFogBlockPickedColor", &F::UpdateFogBlockPickedColor);
}

}  // namespace orvessa
