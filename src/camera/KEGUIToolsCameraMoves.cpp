// The camera family of the toolkit, part two: the scene input switches and the scripted camera
// moves. A tweened move pauses the player's input (and, for the pivot moves, map streaming)
// until the rig reports the camera arrived; the arrival hook then resumes them and runs the
// script's callback.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/KEGUIToolsCamera.h"
#include "camera/MultiControlSwitch.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "core/helper/GuardedCallback.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/TweenHelper.h"
#include "overlays/FogMgr.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace orvessa {

namespace {

using engine::Vector3;
using engine::tween::Tweens;
using Kind = TweenHelper::ETweenType;

// The zoom time of a move given none (or a negative one).
constexpr float kDefaultZoomTime = 0.3f;
// The automatic duration of SetCameraPos: seconds per world unit of the way.
constexpr float kAutoSpeed = 300.0f;

// What a pivot move works on: the dispatcher, the rig and its pivot mover.
struct PivotMove {
  SceneManager* dispatcher = nullptr;
  CameraManager* rig = nullptr;
  CameraMoveXY* mover = nullptr;
  engine::Transform* transform = nullptr;  // the mover's
};

// The parts of a pivot move; none without a dispatcher, a rig or its mover.
std::optional<PivotMove> PivotMoveParts() {
  SceneManager* dispatcher = SceneManager::Instance();
  CameraManager* rig = CameraManager::Instance();
  CameraMoveXY* mover = rig ? rig->MoveController() : nullptr;
  if (!dispatcher || !mover) return std::nullopt;
  return PivotMove{dispatcher, rig, mover, mover->GetTransform()};
}

// The move installed as the rig's arrival hook: what resumes input, and the callback after it.
// The hook holds it; `current` sees it while the hook is still pending on a mover.
struct Arrival {
  std::function<void()> resume;
  lua::LuaFunction callback;
  bool done = false;

  static inline std::weak_ptr<Arrival> current;
};

// Installs the arrival hook on the rig: once, when the pivot and the distance have arrived, the
// resume runs and then the callback.
void InstallArrival(CameraManager& rig, std::function<void()> resume,
                    const lua::LuaFunction& callback) {
  auto arrival = std::make_shared<Arrival>(Arrival{std::move(resume), callback, false});
  Arrival::current = arrival;
  rig.SetOnDistanceReached([arrival] {
    if (arrival->done) return;
    arrival->done = true;
    arrival->resume();
    CallGuarded(arrival->callback);
  });
}

// Removes the rig's pending arrival hook. A tweened move waiting for it would otherwise leave
// input and streaming paused for good: its resume runs now, without its callback, as for a move
// that a later one killed.
void CancelArrival(CameraManager& rig) {
  const std::shared_ptr<Arrival> pending = Arrival::current.lock();
  rig.SetOnDistanceReached(nullptr);
  Arrival::current.reset();
  if (pending && !pending->done) {
    pending->done = true;
    pending->resume();
  }
}

// Pause and resume of the player's gestures and taps and of view-driven streaming.
void PauseInput(SceneManager& dispatcher, bool streaming) {
  dispatcher.EnableRecognizer(false, MultiControlFlag::All);
  dispatcher.EnableTap(false);
  if (!streaming) return;
  if (ProceduralMgr* procedural = ProceduralMgr::Instance()) procedural->EnableViewUpdate(false);
}

void ResumeInput(const engine::Ref<SceneManager>& dispatcher) {
  if (SceneManager* live = dispatcher.Get()) {
    live->EnableRecognizer(true, MultiControlFlag::All);
    live->EnableTap(true);
  }
}

void ResumeStreaming() {
  if (ProceduralMgr* procedural = ProceduralMgr::Instance()) {
    procedural->EnableViewUpdate(true);
    procedural->UpdateViewForce();
  }
}

// The rig's DF now, on a rig that may have gone meanwhile.
void SetDF(const engine::Ref<CameraManager>& rig, float df) {
  if (CameraManager* live = rig.Get()) live->SetDF(df);
}

void JumpTo(const engine::Ref<CameraMoveXY>& mover, const Vector3& pivot) {
  if (CameraMoveXY* live = mover.Get()) live->SetIdealPos(pivot, false);
}

// A step of a move: progress 0 to 1 over `seconds` with linear easing, starting `delay` after
// the sequence's current end; `update` gets the progress, `complete` runs at the end.
std::shared_ptr<engine::tween::Tween> ProgressStep(float seconds, float delay,
                                                   std::function<void(float)> update,
                                                   std::function<void()> complete) {
  auto progress = std::make_shared<float>(0.0f);
  auto step =
      Tweens::To([progress] { return *progress; }, [progress](float value) { *progress = value; },
                 1.0f, std::max(seconds, 0.0f));
  step->SetEase(engine::tween::Ease::Linear);
  if (delay > 0.0f) step->SetDelay(delay);
  step->OnUpdate([progress, update = std::move(update)] { update(*progress); });
  step->OnComplete(std::move(complete));
  return step;
}

// Steps 1 to 6 of the pivot moves with zoom, shared by SetCameraPos2Zoom and SetCameraPos2.
struct ZoomMovePlan {
  PivotMove parts;
  Vector3 start;
  Vector3 target;
  float startDF = 0.0f;
  float targetDF = 0.0f;
  float moveTime = 0.0f;
  float zoomTime = 0.0f;
};

// The plan, or none when the move does nothing or ended inside the call.
std::optional<ZoomMovePlan> PlanZoomMove(const Vector3& v, float timeMov, float distanceV,
                                         float timeZoom, const lua::LuaFunction& callback) {
  const std::optional<PivotMove> parts = PivotMoveParts();
  if (!parts) return std::nullopt;
  if (Tweens::IsTweening(parts->transform)) {
    KEGUITools::LuaLog("Camera IsPlaying..");
    return std::nullopt;
  }
  ZoomMovePlan plan;
  plan.parts = *parts;
  plan.start = parts->mover->IdealPos();
  plan.startDF = parts->rig->GetDF();
  plan.targetDF = distanceV * SightManager::DFRate;
  plan.target = parts->mover->ConstrainToMoveArea(v);
  plan.moveTime = timeMov;
  if (timeMov > 0.0f && plan.start == plan.target) plan.moveTime = 0.0f;
  if (timeZoom <= 0.0f) {
    plan.zoomTime = kDefaultZoomTime;
  } else {
    plan.zoomTime = engine::Mathf::Approximately(plan.targetDF, plan.startDF) ? 0.0f : timeZoom;
  }
  if (plan.moveTime + plan.zoomTime == 0.0f) {
    parts->mover->SetIdealPos(plan.target, false);
    parts->rig->SetDF(plan.targetDF);
    CancelArrival(*parts->rig);
    CallGuarded(callback);
    return std::nullopt;
  }
  return plan;
}

}  // namespace

void KEGUIToolsCamera::EnableSceneInput(bool enbled) {
  // A copy: a dispatcher's switch may run script code that wakes or destroys another one.
  const std::vector<engine::Ref<SceneManager>> dispatchers = SceneManager::AllInstance();
  for (const engine::Ref<SceneManager>& dispatcher : dispatchers) {
    if (SceneManager* live = dispatcher.Get())
      live->EnableRecognizer(enbled, MultiControlFlag::All);
  }
}

void KEGUIToolsCamera::EnableRecognizer(bool enabled) {
  if (SceneManager* dispatcher = SceneManager::Instance()) {
    dispatcher->EnableRecognizer(enabled, MultiControlFlag::Single);
  }
}

void KEGUIToolsCamera::EnablePinch(bool enabled) {
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->EnablePinch(enabled);
}

void KEGUIToolsCamera::SetCameraPos2Zoom(const Vector3& v, float timeMov, float distanceV,
                                         float timeZoom, const lua::LuaFunction& callback) {
  const std::optional<ZoomMovePlan> plan = PlanZoomMove(v, timeMov, distanceV, timeZoom, callback);
  if (!plan) return;
  const PivotMove& parts = plan->parts;
  TweenHelper::KillTweener(parts.transform, Kind::ETT_Move, false);
  PauseInput(*parts.dispatcher, true);

  const engine::Ref<CameraManager> rig(parts.rig);
  const engine::Ref<CameraMoveXY> mover(parts.mover);
  const engine::Ref<SceneManager> dispatcher(parts.dispatcher);
  const Vector3 start = plan->start;
  const Vector3 target = plan->target;
  const float startDF = plan->startDF;
  const float targetDF = plan->targetDF;
  auto resume = [dispatcher] {
    ResumeInput(dispatcher);
    ResumeStreaming();
  };
  auto arrive = [rig, mover, target, targetDF, resume, callback] {
    SetDF(rig, targetDF);
    JumpTo(mover, target);
    if (CameraManager* live = rig.Get()) InstallArrival(*live, resume, callback);
  };
  auto zoom = [rig, startDF, targetDF](float t) {
    SetDF(rig, engine::Mathf::LerpUnclamped(startDF, targetDF, t));
  };
  auto sequence = TweenHelper::GetSequence(parts.transform, Kind::ETT_Move);
  if (plan->moveTime != 0.0f) {
    sequence->Append(
        ProgressStep(plan->zoomTime, 0.0f, zoom, [rig, targetDF] { SetDF(rig, targetDF); }));
    sequence->Append(ProgressStep(
        plan->moveTime, plan->zoomTime,
        [mover, start, target](float t) {
          JumpTo(mover, Vector3::LerpUnclamped(start, target, t));
        },
        arrive));
  } else {
    parts.mover->SetIdealPos(target, false);
    sequence->Append(ProgressStep(plan->zoomTime, 0.0f, zoom, arrive));
  }
}

void KEGUIToolsCamera::SetCameraPos2(const Vector3& v, float time1, float distanceV, float time2,
                                     const lua::LuaFunction& callback) {
  const std::optional<ZoomMovePlan> plan = PlanZoomMove(v, time1, distanceV, time2, callback);
  if (!plan) return;
  const PivotMove& parts = plan->parts;
  TweenHelper::KillTweener(parts.transform, Kind::ETT_Move, false);
  if (FogMgr* fog = FogMgr::Instance()) fog->EnableQuickRefreshMode(true);
  PauseInput(*parts.dispatcher, true);
  parts.rig->LockRaise(true);

  const engine::Ref<CameraManager> rig(parts.rig);
  const engine::Ref<CameraMoveXY> mover(parts.mover);
  const engine::Ref<SceneManager> dispatcher(parts.dispatcher);
  const Vector3 start = plan->start;
  const Vector3 target = plan->target;
  const float startDF = plan->startDF;
  const float targetDF = plan->targetDF;
  auto resume = [rig, dispatcher] {
    if (FogMgr* fog = FogMgr::Instance()) fog->EnableQuickRefreshMode(false);
    ResumeInput(dispatcher);
    ResumeStreaming();
    if (CameraManager* live = rig.Get()) live->LockRaise(false);
  };
  auto arrive = [rig, mover, target, targetDF, resume, callback] {
    if (CameraManager* live = rig.Get()) InstallArrival(*live, resume, callback);
    JumpTo(mover, target);
    SetDF(rig, targetDF);
  };
  auto zoom = [rig, startDF, targetDF](float t) {
    SetDF(rig, engine::Mathf::LerpUnclamped(startDF, targetDF, t));
  };
  auto sequence = TweenHelper::GetSequence(parts.transform, Kind::ETT_Move);
  if (plan->moveTime != 0.0f) {
    sequence->Append(ProgressStep(
        plan->moveTime, 0.0f,
        [mover, start, target](float t) {
          JumpTo(mover, Vector3::LerpUnclamped(start, target, t));
        },
        [mover, target] { JumpTo(mover, target); }));
    sequence->Append(ProgressStep(plan->zoomTime, plan->moveTime, zoom, arrive));
  } else {
    parts.mover->SetIdealPos(target, false);
    sequence->Append(ProgressStep(plan->zoomTime, 0.0f, zoom, arrive));
  }
}

void KEGUIToolsCamera::SetCameraPosOnly(const Vector3& v, float time1,
                                        const lua::LuaFunction& callback) {
  const std::optional<PivotMove> parts = PivotMoveParts();
  if (!parts) return;
  if (Tweens::IsTweening(parts->transform)) {
    KEGUITools::LuaLog("Camera IsPlaying..");
    return;
  }
  const Vector3 target = parts->mover->ConstrainToMoveArea(v);
  const Vector3 start = parts->mover->IdealPos();
  if (time1 == 0.0f) {
    parts->mover->SetIdealPos(target, false);
    CancelArrival(*parts->rig);
    CallGuarded(callback);
    return;
  }
  // A target at the start still takes the tweened road, as a move of no length.
  const float moveTime = time1 > 0.0f && start == target ? 0.0f : time1;
  TweenHelper::KillTweener(parts->transform, Kind::ETT_Move, false);
  PauseInput(*parts->dispatcher, true);

  const engine::Ref<CameraManager> rig(parts->rig);
  const engine::Ref<CameraMoveXY> mover(parts->mover);
  const engine::Ref<SceneManager> dispatcher(parts->dispatcher);
  auto resume = [dispatcher] {
    ResumeInput(dispatcher);
    if (ProceduralMgr* procedural = ProceduralMgr::Instance()) procedural->EnableViewUpdate(true);
    World::UpdateTileForce(false);
    if (ProceduralMgr* procedural = ProceduralMgr::Instance()) procedural->UpdateViewForce();
  };
  auto sequence = TweenHelper::GetSequence(parts->transform, Kind::ETT_Move);
  sequence->Append(ProgressStep(
      moveTime, 0.0f,
      [mover, start, target](float t) { JumpTo(mover, Vector3::LerpUnclamped(start, target, t)); },
      [rig, mover, target, resume, callback] {
        JumpTo(mover, target);
        if (CameraManager* live = rig.Get()) InstallArrival(*live, resume, callback);
      }));
}

void KEGUIToolsCamera::SetCameraPos3(const Vector3& v, float /*time1*/, float distanceV,
                                     float /*time2*/, const lua::LuaFunction& callback) {
  const std::optional<PivotMove> parts = PivotMoveParts();
  if (!parts) return;
  // The straight move of SetCameraPos ends at its target and runs its completion first.
  Tweens::Kill(parts->transform, true);
  parts->dispatcher->EnableRecognizer(false, MultiControlFlag::All);
  parts->dispatcher->EnableTap(false);
  const Vector3 target = parts->mover->ConstrainToMoveArea(v);
  const engine::Ref<SceneManager> dispatcher(parts->dispatcher);
  InstallArrival(
      *parts->rig, [dispatcher] { ResumeInput(dispatcher); }, callback);
  parts->rig->SetDF(distanceV * SightManager::DFRate);
  parts->mover->SetIdealPos(target, false);
}

void KEGUIToolsCamera::SetCameraPos(const Vector3& v, float time,
                                    const lua::LuaFunction& callback) {
  SetCameraPos(v, time, std::function<void()>([callback] { CallGuarded(callback); }));
}

void KEGUIToolsCamera::SetCameraPos(const Vector3& v, float time, std::function<void()> callback) {
  engine::Camera* camera = CameraManager::main();
  SceneManager* dispatcher = SceneManager::Instance();
  CameraMoveXY* mover = camera ? camera->GetSceneObject()->GetComponent<CameraMoveXY>() : nullptr;
  if (!mover || !dispatcher) return;
  engine::Transform* transform = camera->GetTransform();
  Tweens::Kill(transform, false);
  if (time == -1.0f) time = Vector3::Distance(transform->LocalPosition(), v) / kAutoSpeed;
  mover->SetEnabled(false);
  dispatcher->EnableRecognizer(false, MultiControlFlag::All);
  const Vector3 target = mover->ConstrainToMoveArea(v);
  const engine::Ref<engine::Transform> moved(transform);
  const engine::Ref<CameraMoveXY> pivotMover(mover);
  const engine::Ref<SceneManager> input(dispatcher);
  auto tween = Tweens::ToVector3([moved] { return moved ? moved->Position() : Vector3::Zero(); },
                                 [moved](Vector3 position) {
                                   if (engine::Transform* live = moved.Get())
                                     live->SetPosition(position);
                                 },
                                 target, std::max(time, 0.0f));
  tween->SetEase(engine::tween::Ease::Linear).SetTarget(transform);
  tween->OnComplete([pivotMover, input, target, callback = std::move(callback)] {
    if (CameraMoveXY* live = pivotMover.Get()) {
      live->SetEnabled(true);
      live->SetIdealPos(target, false);
    }
    if (SceneManager* liveInput = input.Get()) {
      liveInput->EnableRecognizer(true, MultiControlFlag::All);
    }
    if (callback) callback();
  });
}

}  // namespace orvessa
