/*
 * Exposes the camera rig to the scripts as the class CameraManager, with static calls, instance
 * methods, properties and the control-mode enum. Members whose signature already fits are bound by
 * pointer. Those that answer through reference parameters are wrapped in lambdas that return
 * several results, the success flag first. Nothing is stored here: a script call goes straight on
 * to the rig, whose zoom calls pass targets to the pivot mover.
 */
#include <functional>
#include <tuple>
#include <utility>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraSubsystem.h"
#include "camera/CameraZoom.h"
#include "camera/KECameraFollow.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using engine::Camera;
using engine::Vector3;
using Rig = CameraManager;

// Positions cross as an array keeping nils where a slot is empty.
lua::LuaTable CameraArray(lua::LuaState& state, const std::vector<Camera*>& cameras) {
  lua::LuaTable table = lua::LuaTable::New(state);
  // Slot i is stored at i + 1, the Lua numbering, and an empty slot is skipped rather than closed
  // up, so {A, null, B} gives t[1] = A and t[3] = B. A script's ipairs stops at the first nil.
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i])
      table.Set(static_cast<int64_t>(i + 1), lua::Value(engine::Ref<Camera>(cameras[i])));
  }
  return table;
}

}  // namespace

// The GetAllCamera binding captures state by reference, so the state must outlive the class
// registered in it.
void RegisterCameraManager(lua::LuaState& state) {
  lua::ClassBinder<Rig>(state, "CameraManager")
      .Static("New", lua::ComponentConstructor<Rig>())
      .StaticField("Instance", [] { return Rig::Instance(); })
      .StaticField("main", [] { return Rig::main(); })
      .StaticField("GroundPane", [] { return Rig::GroundPane; })
      .Static("GetMainCamera", &Rig::GetMainCamera)
      .Static("GetSlaveCamera", &Rig::GetSlaveCamera)
      .Static("GetCurrentActiveCamera", &Rig::GetCurrentActiveCamera)
      .Static("ChangeControlMode", &Rig::ChangeControlMode)
      .Static("ChangeCameraFOV", &Rig::ChangeCameraFOV)
      // (found, position, Euler angles, field of view, forward)
      .Static("GetCameraInfo",
              [] {
                Vector3 pos, rot, forward;
                float fov = 0.0f;
                // All five results are returned even when found is false, so scripts must test the
                // first before using the others.
                const bool found = Rig::GetCameraInfo(pos, rot, fov, forward);
                return std::make_tuple(found, pos, rot, fov, forward);
              })
      .Static("SwitchMainCamera", &Rig::SwitchMainCamera)
      .Static("DestroyMainCamera", &Rig::DestroyMainCamera)
      .Static("ActiveCurrentCamera", &Rig::ActiveCurrentCamera)
      .Static("ActiveFollowControll", &Rig::ActiveFollowControll)
      .Static("RefreshUICameras", &Rig::RefreshUICameras)
      .Static("SetDynmaicUICamera", &Rig::SetDynmaicUICamera)
      .Static("CreateCameraTestRect", &Rig::CreateCameraTestRect)
      .Static("CheckPointInRect", [](const engine::Rect& rect, float x,
                                     float z) { return Rig::CheckPointInRect(rect, x, z); })
      // The four corners as four results.
      .Static("GetCameraCornors",
              [](const Camera* camera, const engine::Plane& plane) {
                // Indexed up to 3, so GetCameraCornors must hand back at least four corners.
                const auto c = Rig::GetCameraCornors(camera, plane);
                return std::make_tuple(c[0], c[1], c[2], c[3]);
              })
      .Static("ChangeCameraDistance", &Rig::ChangeCameraDistance)
      // (found, dist, fov)
      .Static("GetDistFov",
              [](float df) {
                // These zeros do not reach the script: GetDistFov first writes 110 and 25, so with
                // no locks and an empty zoom table the answer is (false, 110, 25).
                float dist = 0.0f;
                float fov = 0.0f;
                const bool found = Rig::GetDistFov(df, dist, fov);
                return std::make_tuple(found, dist, fov);
              })
      .Static("GetDistFovWithTwoCameraInfo",
              [](double distMin, double fovMin, double distMax, double fovMax, double df) {
                // Unlike GetDistFov, a failure here answers zeros: between (100, 20) and (100, 30)
                // the DF runs from 2000 to 3000, so 2500 gives (true, 100, 25) and 3500 gives
                // (false, 0, 0).
                double dist = 0.0;
                double fov = 0.0;
                const bool found = Rig::GetDistFovWithTwoCameraInfo(distMin, fovMin, distMax,
                                                                    fovMax, df, dist, fov);
                return std::make_tuple(found, dist, fov);
              })
      .Property("MoveController", &Rig::MoveController)
      .Property("ZoomController", &Rig::ZoomController)
      .Property("FollowController", &Rig::FollowController)
      .Property("MainCamera", &Rig::MainCamera)
      .Property("MiniMapCamera", &Rig::MiniMapCamera,
                [](Rig& rig, Camera* camera) { rig.SetMiniMapCamera(camera); })
      .Method("GetAllCamera",
              [&state](const Rig& rig) { return CameraArray(state, rig.GetAllCamera()); })
      .Method("MakeCameraTestRect", &Rig::MakeCameraTestRect)
      // (x, z, border) against the cached rectangle; (point, border4) against the live view,
      // answering (inside, the clamped point).
      .Method(
          "CheckPointInRect",
          [](const Rig& rig, float x, float z, float border) {
            return rig.CheckPointInRect(x, z, border);
          },
          [](const Rig& rig, Vector3 point, const engine::Vector4& border) {
            // point is this lambda's own copy, so the clamped value reaches the script as the
            // second result, not through the vector it passed.
            const bool inside = rig.CheckPointInRect(point, border);
            return std::make_tuple(inside, point);
          })
      .Method("GetCameraRect", &Rig::GetCameraRect)
      .Method("CheckCircularInRect", &Rig::CheckCircularInRect)
      .Method("EnableDeferred", &Rig::EnableDeferred)
      .Method("ResetMode", &Rig::ResetMode)
      .Method("GetDF", &Rig::GetDF)
      .Method("SetDF", &Rig::SetDF)
      .Method("CaluateDF", &Rig::CaluateDF)
      .Method("HandlePinch", &Rig::HandlePinch)
      .Method("RefreshFov", &Rig::RefreshFov)
      .Method("RefreshCameraLod", &Rig::RefreshCameraLod)
      .Method("SetOnDistanceReached",
              [](Rig& rig, std::function<void()> callback) {
                // The rig drops the callback when the mover or the zoom controller is missing;
                // otherwise it replaces a waiting one and is called once, on arrival.
                rig.SetOnDistanceReached(std::move(callback));
              })
      .Method("LockRaise", &Rig::LockRaise)
      .Property("Distance", &Rig::Distance);

  using Mode = Rig::CameraCtrlMode;
  lua::BindEnum<Mode>(state, "CameraManager.CameraCtrlMode",
                      {{"CtrlOnPanel", Mode::CtrlOnPanel},
                       {"CtrlByFollow", Mode::CtrlByFollow},
                       {"CtrlPVEChoose", Mode::CtrlPVEChoose}});
}

}  // namespace orvessa
