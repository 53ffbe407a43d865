/*
 * Gives Lua scripts the drawing side of FogMgr: its colours and constants, the mask and its
 * pixels, the redraw and zoom switch, and the work on single fog blocks. Most entries pass
 * straight to the member, and small lambdas step in where a member is overloaded or takes more
 * arguments than scripts give.
 */
#include <cstdint>

#include "core/lua/bindings/MathTables.h"
#include "overlays/FogBlockObject.h"
#include "overlays/FogMgrBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// SetMaskPixel has two forms under one script name: x, y and a colour, or a cell index and a
// colour. Lambdas spell out each signature because the address of an overloaded member is
// ambiguous on its own.
void BindFogDrawing(lua::ClassBinder<FogMgr>& binder) {
  using F = FogMgr;
  // The constants are given as getters with no setter beside them.
  binder.StaticField("FogColorOff", [] { return F::FogColorOff; })
      .StaticField("FogColorOn", [] { return F::FogColorOn; })
      .StaticField("FogColorPick", [] { return F::FogColorPick; })
      .StaticField("FogBlockColor", [] { return F::FogBlockColor; })
      .StaticField("MaskScale", [] { return F::MaskScale; })
      .StaticField("MaxBlockCountByRect", [] { return F::MaxBlockCountByRect; })
      .StaticField("BoundLod", [] { return F::BoundLod; })
      .StaticField("texture", [] { return F::texture(); })
      .Method("CreateFog", &F::CreateFog)
      .Method(
          "SetMaskPixel",
          [](F& f, int32_t x, int32_t y, const engine::Color& c) { f.SetMaskPixel(x, y, c); },
          [](F& f, int32_t idx, const engine::Color& c) { f.SetMaskPixel(idx, c); })
      .Method("UpdateAll", &F::UpdateAll)
      .Method("OnLodChanged", &F::OnLodChanged)
      .Method("UseFogBlock", &F::UseFogBlock)
      .Method("UpdateFogBlockList", &F::UpdateFogBlockList)
      .Method("OnViewPointChangedC", &F::OnViewPointChangedC)
      .Method("OnViewPointChangedQuick", &F::OnViewPointChangedQuick)
      .Method("EnableQuickRefreshMode", &F::EnableQuickRefreshMode)
      .Method("IsInLastViewRange", &F::IsInLastViewRange)
      .Method("CreateFogBlock", &F::CreateFogBlock)
      .Method("UpdateFogBlock", &F::UpdateFogBlock)
      .Method("OpenFogCell", &F::OpenFogCell)
      .Method("RevertFogCell", &F::RevertFogCell)
      .Method("DelayRefreshFogCell", &F::DelayRefreshFogCell)
      .Method("PlayUnlockFogEffect",
              [](F& f, int32_t idx, int32_t x, int32_t y, bool isUnlock) {
                // Scripts pass four values; the last parameter is filled with an empty one here.
                f.PlayUnlockFogEffect(idx, x, y, isUnlock, {});
              })
      .Method("ResetFogBlockColor", &F::ResetFogBlockColor)
      .Method("SetFogBlockColor", &F::SetFogBlockColor)
      .Method("UpdatePickedFogBlockOrder", &F::UpdatePickedFogBlockOrder)
      .Method("ResetFogQuadColor", &F::ResetFogQuadColor)
      .Static("ActiveFogBlock", &F::ActiveFogBlock)
      .Method("ActiveFogBlockByRect", &F::ActiveFogBlockByRect)
      .Static("UpdateViewTile", &F::UpdateViewTile);
}

}  // namespace orvessa
