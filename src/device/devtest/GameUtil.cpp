/*
 * Sets up a test scene and moves the camera by script. At start it seeds the random generator,
 * asks for the start camera by message name, offsets the matching declutter items and sets the
 * frame rate; each tick then feeds or clears the frame-rate overlay. The camera move turns its two
 * times into a sequence of tweens on the mover's transform, with input switched off until the zoom
 * part ends. Its tween callbacks hold Refs, because they run after the call has returned.
 */
#include "device/devtest/GameUtil.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/MultiControlSwitch.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "core/helper/GuardedCallback.h"
#include "core/helper/TextFormat.h"
#include "core/settings/QualityManager.h"
#include "core/settings/TweenHelper.h"
#include "device/diagnostics/EditorFpsWatcher.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Clock.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace game_util {

using engine::Vector3;
using engine::tween::Tweens;

// The zoom time of a move given none.
constexpr float kDefaultZoomTime = 0.3f;
// The name part of the city hall objects whose declutter items are placed at start.
constexpr const char* kCityHallName = "citybd_lordhall";

// A linear progress 0 to 1 over `seconds`, handed to `step` at every step; `end` runs at its end.
std::shared_ptr<engine::tween::Tween> Progress(float seconds, std::function<void(float)> step,
                                               std::function<void()> end) {
  // The number lives on the heap and is shared by the tween's getter, setter and update callback,
  // which all outlive this call.
  auto value = std::make_shared<float>(0.0f);
  auto tween =
      Tweens::To([value] { return *value; }, [value](float next) { *value = next; }, 1.0f, seconds);
  // Progress stays linear, so a caller's interpolation at half the time is exactly half way.
  tween->SetEase(engine::tween::Ease::Linear);
  tween->OnUpdate([value, step = std::move(step)] { step(*value); });
  tween->OnComplete(std::move(end));
  return tween;
}

}  // namespace game_util

const engine::TypeInfo& GameUtil::StaticType() {
  static const engine::TypeInfo type = [] {
    using G = GameUtil;
    engine::TypeInfo info("GameUtil", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<G>(); });
    info.AddField(engine::MakeField("_showFps", &G::_showFps))
        .AddField(engine::MakeField("_lastShowFps", &G::_lastShowFps))
        .AddField(engine::MakeField("_startDistance", &G::_startDistance))
        .AddField(engine::MakeField("_cityHallOffset", &G::_cityHallOffset))
        .AddField(engine::MakeField("frameRate", &G::frameRate));
    info.AddMessage("SetStartCamera", &G::SetStartCamera)
        .AddMessage("ChangeQualityFast", &G::ChangeQualityFast)
        .AddMessage("ChangeQualityGood", &G::ChangeQualityGood)
        .AddMessage("ChangeQualityBest", &G::ChangeQualityBest);
    return info;
  }();
  return type;
}

std::shared_ptr<EditorFpsWatcher> GameUtil::RenderWatcher() {
  // Made on first use and then shared by all instances, because the pointer is static.
  if (!renderWatcher) renderWatcher = std::make_shared<EditorFpsWatcher>(0.95f);
  return renderWatcher;
}

void GameUtil::OnStart() {
  // The tick count of the local date and time, cut to its low 32 bits.
  const int64_t ticks = engine::Clock::LocalNowTicks();
  // Going through uint32_t keeps the low bits by modulo: 4294967301, which is 2^32 + 5, seeds with
  // 5. Values with the top bit set become negative seeds.
  engine::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(ticks)));
  // The string must match the name registered in StaticType.
  Invoke("SetStartCamera", 0.3f);

  const engine::Scene scene = engine::SceneManager::GetActiveScene();
  if (scene.IsValid()) {
    for (engine::SceneObject* root : scene.GetRootObjects()) {
      if (!root) continue;
      for (TileCollideItem* item : root->GetComponentsInChildren<TileCollideItem>(true)) {
        engine::SceneObject* owner = item->GetSceneObject();
        // A substring test, so names with a prefix or suffix around the city hall part match as
        // well.
        if (owner->GetName().find(game_util::kCityHallName) == std::string::npos) continue;
        item->SetInitLocalPos(_cityHallOffset, engine::Vector3());
        engine::Debug::Log(
            Format("-- {0} {1}\n", owner->GetName(), owner->GetTransform()->LocalPosition()));
      }
    }
  }
  engine::Application::SetTargetFrameRate(frameRate);
}

void GameUtil::OnTick() {
  if (_showFps) {
    RenderWatcher()->OnUIUpdate();
  } else if (_lastShowFps && renderWatcher) {
    // Reached on the one tick after _showFps goes off. It tests the pointer itself, since calling
    // RenderWatcher() would create an overlay just to clear it.
    renderWatcher->ClearText();
  }
  _lastShowFps = _showFps;
}

void GameUtil::SetStartCamera() {
  CameraManager* rig = CameraManager::Instance();
  CameraMoveXY* mover = rig ? rig->MoveController() : nullptr;
  if (!mover) return;
  // The target is the mover's own position, so SetCameraPos2 cuts the 0.1 s move to 0 and what
  // remains is the 0.3 s zoom, or an immediate set when the zoom already matches.
  SetCameraPos2(mover->IdealPos(), 0.1f, _startDistance, 0.3f, {});
}

void GameUtil::SetCameraPos2(const engine::Vector3& v, float time1, float distanceV, float time2,
                             const lua::LuaFunction& callback) {
  using game_util::Vector3;
  SceneManager* dispatcher = SceneManager::Instance();
  if (!dispatcher) return;
  CameraManager* rig = CameraManager::Instance();
  CameraMoveXY* mover = rig ? rig->MoveController() : nullptr;
  if (!mover) return;
  engine::Transform* target = mover->GetTransform();
  if (game_util::Tweens::IsTweening(target)) {
    engine::Debug::Log("Camera IsPlaying..\n");
    return;
  }

  const Vector3 start = mover->IdealPos();
  const float startV = rig->GetDF();
  const float targetV = distanceV * SightManager::DFRate;
  if (time1 > 0.0f && v == start) time1 = 0.0f;
  float zoomTime = game_util::kDefaultZoomTime;
  // A time2 of 0.5 gives 0.5, or 0 when the zoom is already at its target. A time2 of 0 or less
  // keeps the default 0.3 even then.
  if (time2 > 0.0f) zoomTime = engine::Mathf::Approximately(startV, targetV) ? 0.0f : time2;

  if (time1 + zoomTime == 0.0f) {
    mover->SetIdealPos(v);
    rig->SetDF(targetV);
    CallGuarded(callback);
    return;
  }

  game_util::Tweens::Kill(target, true);
  // Input comes back on in zoomEnd and nowhere else here, so both branches below must put the zoom
  // into the sequence.
  dispatcher->EnableRecognizer(false, MultiControlFlag::All);
  dispatcher->EnableTap(false);
  const Vector3 to = mover->ConstrainToMoveArea(v);

  const engine::Ref<CameraManager> heldRig(rig);
  const engine::Ref<CameraMoveXY> heldMover(mover);
  const engine::Ref<SceneManager> heldDispatcher(dispatcher);
  auto zoomStep = [heldRig, startV, targetV](float t) {
    if (CameraManager* live = heldRig.Get()) {
      live->SetDF(engine::Mathf::LerpUnclamped(startV, targetV, t));
    }
  };
  // The exact target is set first and the callback runs last, so a script finds the zoom finished
  // and input on again. The callback runs even if the rig or dispatcher is gone.
  auto zoomEnd = [heldRig, heldDispatcher, targetV, callback] {
    if (CameraManager* live = heldRig.Get()) live->SetDF(targetV);
    if (SceneManager* input = heldDispatcher.Get()) {
      input->EnableRecognizer(true, MultiControlFlag::All);
      input->EnableTap(true);
    }
    CallGuarded(callback);
  };
  // Built even when zoomTime is 0, as when only the position changes, because its end restores
  // input and runs the callback.
  auto zoom = game_util::Progress(zoomTime, zoomStep, zoomEnd);

  auto sequence = TweenHelper::GetSequence(target, TweenHelper::ETweenType::ETT_Move);
  // Ties the sequence to the transform that the IsTweening test above asks about, so a second call
  // during the move is turned away.
  sequence->SetTarget(target);
  if (time1 != 0.0f) {
    auto move = game_util::Progress(
        time1,
        [heldMover, start, to](float t) {
          if (CameraMoveXY* live = heldMover.Get()) {
            live->SetIdealPos(Vector3::LerpUnclamped(start, to, t));
          }
        },
        [heldMover, to] {
          if (CameraMoveXY* live = heldMover.Get()) live->SetIdealPos(to);
        });
    // The zoom starts as the move ends.
    zoom->SetDelay(time1);
    // Join starts the zoom together with the move, and the delay pushes it back: with 0.1 and 0.3
    // the move takes 0 to 0.1 s and the zoom 0.1 to 0.4 s.
    sequence->Append(move).Join(zoom);
  } else {
    mover->SetIdealPos(to);
    sequence->Append(zoom);
  }
}

void GameUtil::ChangeQualityFast() {
  // The level is set before Apply in all three presets; a lower number means higher quality.
  QualityManager::SetLevel(2);
  QualityManager::Apply();
}

void GameUtil::ChangeQualityGood() {
  QualityManager::SetLevel(1);
  QualityManager::Apply();
}

void GameUtil::ChangeQualityBest() {
  QualityManager::SetLevel(0);
  QualityManager::Apply();
}

}  // namespace orvessa
