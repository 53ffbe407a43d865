#include "core/lua/bindings/MathTables.h"
#include "platform/engine/camera/Camera.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Canvas.h"
#include "ui/toolkit/KEGUIToolsPositions.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

// Elements are any value a rectangle resolves from (the rectangle, its transform or object);
// a missing element, canvas or camera ends the member with its complaint or a warning line.
// Vectors cross as {x, y[, z]} tables.
void BindKEGUIToolsPositions(lua::ClassBinder<>& binder) {
  binder.Static("GetCtrlPosInCanvas", &KEGUIToolsPositions::GetCtrlPosInCanvas)
      .Static("GetWorldSpacePos", &KEGUIToolsPositions::GetWorldSpacePos)
      .Static("GetUIPosByWorldPos", &KEGUIToolsPositions::GetUIPosByWorldPos)
      .Static("WorldPosToCanvasPos", &KEGUIToolsPositions::WorldPosToCanvasPos)
      .Static("ScreenPosToCanvasPos", &KEGUIToolsPositions::ScreenPosToCanvasPos)
      .Static("SetScreenPos", &KEGUIToolsPositions::SetScreenPos)
      .Static("SetAnchoredPosByScreenPos", &KEGUIToolsPositions::SetAnchoredPosByScreenPos)
      .Static("SetAnchoredPosByWorldPos", &KEGUIToolsPositions::SetAnchoredPosByWorldPos)
      .Static("AttachTransform", &KEGUIToolsPositions::AttachTransform)
      .Static("AttachEffectTransform", &KEGUIToolsPositions::AttachEffectTransform)
      .Static("GetDummyPos", &KEGUIToolsPositions::GetDummyPos)
      .Static("SyncPosition", &KEGUIToolsPositions::SyncPosition)
      .Static("SyncRectTransform", &KEGUIToolsPositions::SyncRectTransform)
      .Static("SyncViewportPosition", &KEGUIToolsPositions::SyncViewportPosition)
      .Static("SetFaceTo2D", &KEGUIToolsPositions::SetFaceTo2D)
      .Static("SetIndexIconPos", &KEGUIToolsPositions::SetIndexIconPos)
      .Static("SetUIPosByMiniMap", &KEGUIToolsPositions::SetUIPosByMiniMap)
      .Static("SetPosListToMiniMap", &KEGUIToolsPositions::SetPosListToMiniMap);
}

}  // namespace orvessa
