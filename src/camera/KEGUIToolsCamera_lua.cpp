/*
 * Publishes the camera functions of the toolkit to Lua as static entries on the KEGUITools table,
 * so scripts call them without creating an object. The function records name and function pairs
 * and moves no camera itself; work starts when a script calls an entry. The entries range from
 * input switches and camera moves to queries and zoom settings, and share the one table with
 * whatever other families register there.
 */
#include "camera/CameraSubsystem.h"
#include "camera/KEGUIToolsCamera.h"
#include "platform/engine/camera/Camera.h"
#include "platform/lua/Lua.h"
#include "world/MapCoordTable.h"
#include "world/World.h"

namespace orvessa {

// The camera family's members on the toolkit's one class table. Map coordinate pairs cross as
// {x = , y = } tables; tables that may be nil are checked by the members themselves.
void RegisterKEGUIToolsCamera(lua::LuaState& state) {
  // The binder takes no class type because the chain holds only static functions, and the
  // registrant label marks these entries as the camera family's. The quoted names are what scripts
  // look up, so renaming a C++ member leaves scripts working as long as its string stays the same.
  // SetCameraPos is cast to one exact signature because the address of an overloaded function is
  // ambiguous until a target type picks the overload.
  lua::ClassBinder<>(state, "KEGUITools", lua::Registrant{"camera"})
      .Static("EnableSceneInput", &KEGUIToolsCamera::EnableSceneInput)
      .Static("EnableRecognizer", &KEGUIToolsCamera::EnableRecognizer)
      .Static("EnablePinch", &KEGUIToolsCamera::EnablePinch)
      .Static("SetCameraPos2Zoom", &KEGUIToolsCamera::SetCameraPos2Zoom)
      .Static("SetCameraPos2", &KEGUIToolsCamera::SetCameraPos2)
      .Static("SetCameraPosOnly", &KEGUIToolsCamera::SetCameraPosOnly)
      .Static("SetCameraPos3", &KEGUIToolsCamera::SetCameraPos3)
      .Static("SetCameraPos",
              static_cast<void (*)(const engine::Vector3&, float, const lua::LuaFunction&)>(
                  &KEGUIToolsCamera::SetCameraPos))
      .Static("SwitchControlMode", &KEGUIToolsCamera::SwitchControlMode)
      .Static("ChangeCameraFOV", &KEGUIToolsCamera::ChangeCameraFOV)
      .Static("ChangeCameraDistance", &KEGUIToolsCamera::ChangeCameraDistance)
      .Static("SetCameraDistanceRange", &KEGUIToolsCamera::SetCameraDistanceRange)
      .Static("GetCameraInfo", &KEGUIToolsCamera::GetCameraInfo)
      .Static("GetCameraPos", &KEGUIToolsCamera::GetCameraPos)
      .Static("GetMainCameraWorldPosition", &KEGUIToolsCamera::GetMainCameraWorldPosition)
      .Static("GetLod", &KEGUIToolsCamera::GetLod)
      .Static("GetDistance", &KEGUIToolsCamera::GetDistance)
      .Static("GetCenterCoord", &KEGUIToolsCamera::GetCenterCoord)
      .Static("GetCenterCoordAbsolute", &KEGUIToolsCamera::GetCenterCoordAbsolute)
      .Static("IsInSight", &KEGUIToolsCamera::IsInSight)
      .Static("RefreshCameraLod", &KEGUIToolsCamera::RefreshCameraLod)
      .Static("FindCameraForLayer", &KEGUIToolsCamera::FindCameraForLayer)
      .Static("SetMainCameraColor", &KEGUIToolsCamera::SetMainCameraColor)
      .Static("SetCameraZoomLodArray", &KEGUIToolsCamera::SetCameraZoomLodArray)
      .Static("SetCurveDefine", &KEGUIToolsCamera::SetCurveDefine)
      .Static("GetAllZoomCurveType", &KEGUIToolsCamera::GetAllZoomCurveType)
      .Static("ResetLodScale", &KEGUIToolsCamera::ResetLodScale)
      .Static("SetCameraViewRangeDefault", &KEGUIToolsCamera::SetCameraViewRangeDefault)
      .Static("SetCameraRangeDefault", &KEGUIToolsCamera::SetCameraRangeDefault);
}

}  // namespace orvessa
