/*
 * Adds the camera, scene-input and map-centre calls of KEGUITools to the script class held by the
 * given binder. Every entry is a direct pointer to a static member, so the parameter and return
 * types of that member decide how the binder converts values in both directions. No state is kept
 * here, and no argument is examined between the binder and the member.
 */
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/camera/Camera.h"
#include "platform/lua/Lua.h"
#include "world/MapCoordTable.h"
#include "world/World.h"

namespace orvessa {

// Map coordinate pairs cross as {x = , y = } tables; tables that may be nil are checked by the
// members themselves.
void BindKEGUIToolsCamera(lua::ClassBinder<>& binder) {
  // The string is what scripts look up, so a C++ member can be renamed freely as long as its
  // string stays. Changing a member's parameters changes the script call too, with no edit on this
  // side. A second overload of one of these members would leave its address ambiguous here; that
  // entry would then need a lambda, as EmitEvent has.
  binder.Static("EnableSceneInput", &KEGUITools::EnableSceneInput)
      .Static("EnableRecognizer", &KEGUITools::EnableRecognizer)
      .Static("EnablePinch", &KEGUITools::EnablePinch)
      .Static("SetCameraPos2Zoom", &KEGUITools::SetCameraPos2Zoom)
      .Static("SetCameraPos2", &KEGUITools::SetCameraPos2)
      .Static("SetCameraPosOnly", &KEGUITools::SetCameraPosOnly)
      .Static("SetCameraPos3", &KEGUITools::SetCameraPos3)
      .Static("SetCameraPos", &KEGUITools::SetCameraPos)
      .Static("SwitchControlMode", &KEGUITools::SwitchControlMode)
      .Static("ChangeCameraFOV", &KEGUITools::ChangeCameraFOV)
      .Static("ChangeCameraDistance", &KEGUITools::ChangeCameraDistance)
      .Static("SetCameraDistanceRange", &KEGUITools::SetCameraDistanceRange)
      .Static("GetCameraInfo", &KEGUITools::GetCameraInfo)
      .Static("GetCameraPos", &KEGUITools::GetCameraPos)
      .Static("GetMainCameraWorldPosition", &KEGUITools::GetMainCameraWorldPosition)
      .Static("GetLod", &KEGUITools::GetLod)
      .Static("GetDistance", &KEGUITools::GetDistance)
      .Static("GetCenterCoord", &KEGUITools::GetCenterCoord)
      .Static("GetCenterCoordAbsolute", &KEGUITools::GetCenterCoordAbsolute)
      .Static("IsInSight", &KEGUITools::IsInSight)
      .Static("RefreshCameraLod", &KEGUITools::RefreshCameraLod)
      .Static("FindCameraForLayer", &KEGUITools::FindCameraForLayer)
      .Static("SetMainCameraColor", &KEGUITools::SetMainCameraColor)
      .Static("SetCameraZoomLodArray", &KEGUITools::SetCameraZoomLodArray)
      .Static("SetCurveDefine", &KEGUITools::SetCurveDefine)
      .Static("GetAllZoomCurveType", &KEGUITools::GetAllZoomCurveType)
      .Static("ResetLodScale", &KEGUITools::ResetLodScale)
      .Static("SetCameraViewRangeDefault", &KEGUITools::SetCameraViewRangeDefault)
      .Static("SetCameraRangeDefault", &KEGUITools::SetCameraRangeDefault);
}

}  // namespace orvessa
