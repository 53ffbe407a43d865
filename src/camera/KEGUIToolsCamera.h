#pragma once

#include <functional>

#include "core/Internal.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace orvessa {

struct MapCoord;

// The camera family of the scripts' static toolkit: scene input switches, the scripted camera
// moves, camera settings and queries, the zoom table and curves, zoom-driven scale and the
// default camera ranges. Its members are statics of the scripts' "KEGUITools" table, bound by
// the camera subsystem (KEGUIToolsCamera_lua.cpp); complaints go to the scripts' log through
// KEGUITools::LuaLog. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsCamera {
 public:
  KEGUIToolsCamera() = delete;

  // --- camera and zoom ---
  // A "distance" is a sight distance (the camera rig works in DF = sight distance x 25);
  // positions are world positions of the camera pivot. Without the part a member needs (rig,
  // zoom-level manager, streaming) it does nothing and queries give the stated value.

  // Scene input: every live dispatcher's recognizers (the shared All flag), the dispatcher's
  // single switches (Single), its pinches.
  static void EnableSceneInput(bool enbled);
  static void EnableRecognizer(bool enabled);
  static void EnablePinch(bool enabled);
  // The scripted moves of the pivot to `v` (clamped to the move area) with a zoom to
  // `distanceV`. A tweened move pauses gestures, taps and view-driven streaming until the rig
  // reports the arrival, which resumes them and runs the callback; a zoom time of 0 or less is
  // 0.3 s; with no time left the pivot jumps and the callback runs inside the call (input is not
  // touched, but a pending arrival of an earlier move is resumed without its callback). A second
  // move kills a running one, whose callback never runs. While a tween of the camera's own
  // transform plays, the Lua log gets "Camera IsPlaying.." and nothing else happens.
  // SetCameraPos2Zoom: zoom, hold as long, move.
  static void SetCameraPos2Zoom(const engine::Vector3& v, float timeMov, float distanceV,
                                float timeZoom, const lua::LuaFunction& callback);
  // Move, hold as long, zoom; the fog's quick refresh on and the raised DF floor suspended.
  static void SetCameraPos2(const engine::Vector3& v, float time1, float distanceV, float time2,
                            const lua::LuaFunction& callback);
  // The move alone.
  static void SetCameraPosOnly(const engine::Vector3& v, float time1,
                               const lua::LuaFunction& callback);
  // No tween: the camera's tweens completed, gestures and taps paused until the arrival, the
  // DF set and the pivot jumped. The times are not used.
  static void SetCameraPos3(const engine::Vector3& v, float time1, float distanceV, float time2,
                            const lua::LuaFunction& callback);
  // Tweens the main camera itself to `v` (linear; a time of -1 is the way / 300), with the
  // pivot mover off and gestures paused; then the pivot jumps to `v`.
  static void SetCameraPos(const engine::Vector3& v, float time, const lua::LuaFunction& callback);
  // The same move with a program callback at its end (none: nothing runs).
  static void SetCameraPos(const engine::Vector3& v, float time, std::function<void()> callback);
  // The rig's control mode with the camera's position and rotation for it; `param` is unused.
  static void SwitchControlMode(int mode, const engine::Vector3& cameraPos,
                                const engine::Vector3& cameraRot, const lua::Value& param);
  static void ChangeCameraFOV(float fov);
  // The rig's DF becomes dist x 25.
  static void ChangeCameraDistance(float dist);
  // The zoom holder on the rig's main camera: both lower bounds become `minDistance`, both
  // upper bounds `maxDistance`.
  static void SetCameraDistanceRange(float minDistance, float maxDistance);
  // Fills "CameraPos", "CameraRot", "FOV" and "Forward" of the table when the rig has a main
  // camera (a table that is nil stays so); true in every case.
  static bool GetCameraInfo(const lua::LuaTable& tab);
  // The pivot mover's target pivot; zero without a rig.
  static engine::Vector3 GetCameraPos();
  // The world position of the rig's main camera (the engine's main camera without a rig).
  static engine::Vector3 GetMainCameraWorldPosition();
  // The zoom level and sight distance; 1 and 21 without a zoom-level manager.
  static int GetLod();
  static float GetDistance();
  // The map coordinates under the camera pivot, in the home block and over the whole plane.
  static MapCoord GetCenterCoord();
  static MapCoord GetCenterCoordAbsolute();
  // Whether the coordinates (home block) lie in the main camera's view on the ground shrunk
  // by `broder` world units on all four sides; false without a rig or main camera.
  static bool IsInSight(const MapCoord& coord, int broder);
  // Every zoom notification again (with a zoom-level manager), then a streaming restart.
  static void RefreshCameraLod();
  // The rig's main camera when it renders the layer, else the first enabled camera that does.
  static engine::Camera* FindCameraForLayer(int layer);
  // The main camera's background colour from 0-255 channels.
  static void SetMainCameraColor(int r, int g, int b, int a);
  // The rows {dfc, fov, near, far} (missing entries 0) become the zoom table; the zoom-level
  // manager refuses fewer than two rows or a row without a positive fov.
  static void SetCameraZoomLodArray(const lua::LuaTable& tab);
  // The zoom curve of that number becomes linear through the points {x, y}; fewer than two
  // points leave it without keys.
  static void SetCurveDefine(int curveIndex, const lua::LuaTable& tab);
  // Entry n (from 1, members in value order) becomes "<value>|<name>" or, for a curve with
  // keys, "<value>|<name>*<key values joined by |>"; the table comes back.
  static lua::LuaTable GetAllZoomCurveType(const lua::LuaTable& luaTable);
  // The local scale of the object's transform, then its follower and zoom scale re-applied.
  static void ResetLodScale(engine::Object* o, const engine::Vector3& scale);
  // Entries 1-2: the distance range (x of the DF bounce default), 3-6: x min, x max, y min,
  // y max of the pan bounce default; nothing changes unless all six are numbers.
  static void SetCameraViewRangeDefault(const lua::LuaTable& param);
  // Entries 1-4: x min, x max, y min, y max of the default move area, copied to the live
  // mover; nothing changes unless all four are numbers.
  static void SetCameraRangeDefault(const lua::LuaTable& param);
};

}  // namespace orvessa
