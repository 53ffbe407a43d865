// The camera, zoom and scene-input keys of the world configuration.

#include <optional>
#include <string>
#include <vector>

#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "world/World.h"
#include "world/WorldConfigReaders.h"

namespace orvessa {

namespace {

using world_config::NumberOf;
using world_config::NumbersOf;

// A row of the zoom table gets a new sight distance: {row, sight distance}.
void SetZoomRow(const std::string& key, const lua::LuaTable& param) {
  const std::vector<float> values = NumbersOf(param.Get(key));
  if (values.size() > 1) SightManager::SetZoomDefineDF(static_cast<int>(values[0]), values[1]);
}

// The DF locks of pinch zoom: {lower, upper sight distance}; a list of fewer than two unlocks.
void SetDFLock(const std::string& key, const lua::LuaTable& param) {
  const std::vector<float> values = NumbersOf(param.Get(key));
  float df1 = -1.0f;
  float df2 = -1.0f;
  if (values.size() > 1) {
    df1 = values[0] * SightManager::DFRate;
    df2 = values[1] * SightManager::DFRate;
  }
  LodZoomItem& lower = *SightManager::MinDFLock();
  LodZoomItem& upper = *SightManager::MaxDFLock();
  if (df1 != -1.0f && df2 != -1.0f) {
    // Unlocked first, so that the conversions read the zoom table alone.
    lower.df = -1.0f;
    upper.df = -1.0f;
    float dist1 = 0.0f;
    float fov1 = 0.0f;
    float dist2 = 0.0f;
    float fov2 = 0.0f;
    if (!CameraManager::GetDistFov(df1, dist1, fov1) ||
        !CameraManager::GetDistFov(df2, dist2, fov2)) {
      engine::Debug::LogError(Format("Changed DF Lock faild {0}~{1}\n", df1, df2));
      return;
    }
    lower.df = df1;
    lower.dist = dist1;
    lower.fov = fov1;
    upper.df = df2;
    upper.dist = dist2;
    upper.fov = fov2;
  } else {
    lower.df = df1;
    upper.df = df2;
  }
  if (AppDefine::UILog > 0) engine::Debug::Log(Format("Changed DF Lock {0}~{1}\n", df1, df2));
}

// The camera mover of the rig, or none after the configuration's warning naming the key.
CameraMoveXY* ConfiguredMover(const std::string& key) {
  CameraManager* rig = CameraManager::Instance();
  CameraMoveXY* mover = rig ? rig->MoveController() : nullptr;
  if (!mover) engine::Debug::LogWarning(Format("World config \"{0}\": no camera mover", key));
  return mover;
}

// The bounce limits on the camera mover's object, or none after the warning naming the key.
CameraBounceHelper* ConfiguredBounce(const std::string& key) {
  CameraMoveXY* mover = ConfiguredMover(key);
  if (!mover) return nullptr;
  auto* bounce = mover->GetSceneObject()->GetComponent<CameraBounceHelper>();
  if (!bounce) {
    engine::Debug::LogWarning(Format("World config \"{0}\": no camera bounce limits", key));
  }
  return bounce;
}

// The mover's pan area {x min, x max, y min, y max}, from the default area; a shorter list
// writes the default area.
void SetCameraRange(const std::string& key, const lua::LuaTable& param) {
  const std::vector<float> values = NumbersOf(param.Get(key));
  engine::Rect area = CameraMoveXY::DefalutMoveArea;
  if (values.size() > 3)
    area = engine::Rect::MinMaxRect(values[0], values[2], values[1], values[3]);
  if (CameraMoveXY* mover = ConfiguredMover(key)) mover->SetMoveArea(area);
}

// The bounce rectangles {distance min, distance max, pan x min, pan x max, pan y min, pan y
// max}, from the defaults; the DF range's x ends are sight distances, stored × DFRate.
void SetViewRange(const std::string& key, const lua::LuaTable& param) {
  const std::vector<float> values = NumbersOf(param.Get(key));
  engine::Rect distFov = CameraBounceHelper::DefalutDistFovBounce;
  engine::Rect pan = CameraBounceHelper::DefalutPanBounce;
  if (values.size() > 5) {
    distFov.SetXMin(values[0]);
    distFov.SetXMax(values[1]);
    pan = engine::Rect::MinMaxRect(values[2], values[4], values[3], values[5]);
  }
  const float dfMin = distFov.XMin() * SightManager::DFRate;
  const float dfMax = distFov.XMax() * SightManager::DFRate;
  distFov.SetXMin(dfMin);
  distFov.SetXMax(dfMax);
  if (CameraBounceHelper* bounce = ConfiguredBounce(key)) {
    bounce->SetDistFovBounce(distFov);
    bounce->SetPanBounce(pan);
  }
}

// The raised DF floor (a sight distance, stored × DFRate); from then on the world's switch
// turns raising on and off on these bounce limits.
void SetViewRaiseDF(const std::string& key, const lua::LuaTable& param) {
  const std::optional<float> value = NumberOf(key, param);
  if (!value) return;
  CameraBounceHelper* bounce = ConfiguredBounce(key);
  if (!bounce) return;
  bounce->SetRaiseDF(*value * SightManager::DFRate);
  World::Instance()->EnableCameraBounceHeight =
      [held = engine::Ref<CameraBounceHelper>(bounce)](bool enabled) {
        if (CameraBounceHelper* limits = held.Get()) limits->SetEnableRaise(enabled);
      };
}

// A number written to the camera mover.
template <void (CameraMoveXY::*Setter)(float)>
void SetMoverNumber(const std::string& key, const lua::LuaTable& param) {
  const std::optional<float> value = NumberOf(key, param);
  if (!value) return;
  if (CameraMoveXY* mover = ConfiguredMover(key)) (mover->*Setter)(*value);
}

// A number written to a class-wide setting.
template <float* Setting>
void SetStaticNumber(const std::string& key, const lua::LuaTable& param) {
  if (const std::optional<float> value = NumberOf(key, param)) *Setting = *value;
}

// The swipe recognizer of the scene input has a minimum stroke, a minimum speed and a maximum
// duration, but no maximum distance to take the value.
// The longest stroke, in pixels, the swipe recognizer on the input dispatcher's object takes.
void SetSwipeMax(const std::string& key, const lua::LuaTable& param) {
  const std::optional<float> pixels = NumberOf(key, param);
  if (!pixels) return;
  SceneManager* dispatcher = SceneManager::Instance();
  auto* swipe =
      dispatcher ? dispatcher->GetSceneObject()->GetComponent<engine::gestures::SwipeRecognizer>()
                 : nullptr;
  if (!swipe) {
    engine::Debug::LogWarning(Format("World config \"{0}\": no swipe recognizer", key));
    return;
  }
  swipe->SetMaxDistance(*pixels);
}

}  // namespace

void World::AddCameraConfigHandlers(ConfigHandlerTable& table) {
  table.insert({
      {"ZoomLod", SetZoomRow},
      {"LockDF", SetDFLock},
      {"DFRange", SetZoomRow},
      {"CameraRange", SetCameraRange},
      {"ViewRange", SetViewRange},
      {"ViewRaiseDF", SetViewRaiseDF},
      {"FingerSwipeMax", SetSwipeMax},
      {"FingerSlideScale", SetMoverNumber<&CameraMoveXY::SetSlideScaleRate>},
      {"FingerSlideDamp", SetMoverNumber<&CameraMoveXY::SetSlideDamp>},
      {"TweenCameraZoomThreshold", SetStaticNumber<&CameraMoveXY::TweenCameraZoomThreshold>},
      {"TweenCameraMoveThreshold", SetStaticNumber<&CameraMoveXY::TweenCameraMoveThreshold>},
      {"EnableIgnoreDelayTap",
       [](const std::string& key, const lua::LuaTable& param) {
         SceneManager::EnableIgnoreDelayTap = param.Get(key).AsBool();
       }},
      {"IgnoreDelayTapTime",
       [](const std::string& key, const lua::LuaTable& param) {
         if (const std::optional<float> value = NumberOf(key, param)) {
           SceneManager::IgnoreDelayTapTime = *value;
         }
       }},
  });
}

}  // namespace orvessa
