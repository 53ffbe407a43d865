#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "camera/ZoomCurveType.h"
#include "core/Internal.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"

namespace orvessa {

// The registry of the zoom curves, one component in the world scene: one keyframed curve per
// ZoomCurveType member, mapping the sight distance to a value. The curves come from the curve
// data file of its scene field "_curveData" (docs/formats.md, "Zoom curves"), read when it wakes;
// a member the file does not describe has a curve without keys. The scripts may replace a
// curve's keys at run time. Instance() reads none once the registry is destroyed. Main thread
// only.
class ZoomCurveDefine : public engine::Behaviour {
  ENGINE_COMPONENT(ZoomCurveDefine)

 public:
  // The last sight distance a type was evaluated at and the value it gave.
  using CacheEntry = std::array<float, 2>;

  ZoomCurveDefine();

  // The live registry, or none.
  static ZoomCurveDefine* Instance();

  // The registry's curve of the member `type`; none for a number that is no member. Without a
  // registry: std::runtime_error "Need one ZoomCurveDefine component instance.".
  static std::shared_ptr<engine::AnimationCurve> Get(int32_t type);
  // The curve's value at the current sight distance, cached per type: `defValue` without a
  // zoom-level manager or for a number that is no member; the cached value while the sight
  // distance equals the one it was evaluated at (an entry starts as distance 0, value 1).
  // Without a registry, when the curve must be evaluated: the error of Get.
  static float GetValue(int32_t type, float defValue);

  // The per-type cache: type → [sight distance, value].
  ORVESSA_PROPERTY static const std::map<int32_t, CacheEntry>& cache();
  // Forgets every cached value.
  static void ResetStatics();

  // Reads the curves from the text of a curve data file; a member it does not describe keeps
  // its curve. False, with an error line and no curve changed, for a text that is not a curve
  // data file.
  bool LoadCurves(const std::string& text);

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::TextAsset> _curveData;
  std::map<int32_t, std::shared_ptr<engine::AnimationCurve>> curves_;

  static inline engine::Ref<ZoomCurveDefine> instance;
};

}  // namespace orvessa
