#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/camera/Camera.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Canvas.h"

namespace orvessa {

// Elements are any value a rectangle resolves from (the rectangle, its transform or object);
// a missing element, canvas or camera ends the member with its complaint or a warning line.
// Vectors cross as {x, y[, z]} tables.
void BindKEGUIToolsPositions(lua::ClassBinder<>& binder) {
  binder.Static("GetCtrlPosInCanvas", &KEGUITools::GetCtrlPosInCanvas)
      .Static("GetWorldSpacePos", &KEGUITools::GetWorldSpacePos)
      .Static("GetUIPosByWorldPos", &KEGUITools::GetUIPosByWorldPos)
      .Static("WorldPosToCanvasPos", &KEGUITools::WorldPosToCanvasPos)
      .Static("ScreenPosToCanvasPos", &KEGUITools::ScreenPosToCanvasPos)
      .Static("SetScreenPos", &KEGUITools::SetScreenPos)
      .Static("SetAnchoredPosByScreenPos", &KEGUITools::SetAnchoredPosByScreenPos)
      .Static("SetAnchoredPosByWorldPos", &KEGUITools::SetAnchoredPosByWorldPos)
      .Static("AttachTransform", &KEGUITools::AttachTransform)
      .Static("AttachEffectTransform", &KEGUITools::AttachEffectTransform)
      .Static("GetDummyPos", &KEGUITools::GetDummyPos)
      .Static("SyncPosition", &KEGUITools::SyncPosition)
      .Static("SyncRectTransform", &KEGUITools::SyncRectTransform)
      .Static("SyncViewportPosition", &KEGUITools::SyncViewportPosition)
      .Static("SetFaceTo2D", &KEGUITools::SetFaceTo2D)
      .Static("SetIndexIconPos", &KEGUITools::SetIndexIconPos)
      .Static("SetUIPosByMiniMap", &KEGUITools::SetUIPosByMiniMap)
      .Static("SetPosListToMiniMap", &KEGUITools::SetPosListToMiniMap);
}

}  // namespace orvessa
