#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/math/AnimationCurve.h"
#include "ui/components/StateChangeBaseComp.h"

namespace zoom_testing {

// A state component that keeps every state it was shown, in order.
class StateProbe : public orvessa::StateChangeBaseComp {
  ENGINE_COMPONENT(StateProbe)

 public:
  void ChangeState(int32_t state) override { shown.push_back(state); }
  std::vector<int32_t> shown;
};

inline const engine::TypeInfo& StateProbe::StaticType() {
  static const engine::TypeInfo type("StateProbe", &orvessa::StateChangeBaseComp::StaticType(),
                                     [] { return std::make_unique<StateProbe>(); });
  return type;
}

// The world scene's zoom parts: the camera rig and the zoom-level manager (sight distance =
// the mover's distance, the main camera's field of view being 25), started, and the zoom-curve
// registry "ZoomCurves". The curve cache and the zoom table are put back around each test.
class ZoomFixture : public orvessa_testing::ScriptFixture {
 protected:
  ZoomFixture() {
    Reset();
    engine::TypeRegistry::Add(StateProbe::StaticType());
    camera_test::MakeSightRig();
    world_ = camera_test::MakeSightWorld(false);
    curves_ = engine::SceneObject::Create("ZoomCurves");
    curves_->AddComponent<orvessa::ZoomCurveDefine>();
    Step();
    sight_ = orvessa::SightManager::Instance();
  }
  ~ZoomFixture() override { Reset(); }

  static void Reset() {
    orvessa::ZoomCurveDefine::ResetStatics();
    orvessa::SightManager::ResetStatics();
  }

  // The sight distance moves to `distance`, with the notices a camera move sends.
  void MoveTo(float distance) {
    camera_test::SetMoverDistance(distance);
    sight_->UpdateDistance(engine::Vector3());
  }
  // The curve of `type` through the keys (sight distance, value).
  static void SetCurve(orvessa::ZoomCurveType type, std::initializer_list<engine::Keyframe> keys) {
    orvessa::ZoomCurveDefine::Get(static_cast<int32_t>(type))->SetKeys(keys);
  }
  // The curve of `type` at `value` for every sight distance.
  static void SetFlatCurve(orvessa::ZoomCurveType type, float value) {
    SetCurve(type, {engine::Keyframe(0, value), engine::Keyframe(10000, value)});
  }
  size_t Listeners() const { return sight_->OnDistanceChanged().Count(); }

  engine::SceneObject* world_ = nullptr;
  engine::SceneObject* curves_ = nullptr;
  orvessa::SightManager* sight_ = nullptr;
};

}  // namespace zoom_testing
