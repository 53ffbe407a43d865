/*
 * Feeds the camera's zoom and position to tile streaming and to the shaders. UpdateLod writes two
 * radii into the shared ProceduralMgr and then publishes the tree scale, while OnTick publishes
 * the view centre; the two paths share no fields. The radii are judged one by one, so an unusable
 * value from one curve does not hold back the other.
 */
#include "overlays/LodProcedural.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/ZoomCurveDefine.h"
#include "core/helper/TextFormat.h"
#include "overlays/LodCurves.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"
#include "world/ProceduralMgr.h"

namespace orvessa {

namespace {

// A curve value as a tile radius: rounded to the nearest integer, halves to the even
// neighbour; none for a value that no 32-bit radius can hold.
std::optional<int32_t> LodProceduralRadiusOf(float value) {
  // NaN has to be caught here: both range comparisons below are false for it, so it would reach
  // the cast.
  if (!std::isfinite(value)) return std::nullopt;
  // Under the default rounding mode 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3. Double is used
  // because it holds both 32-bit limits exactly, while a float cannot represent 2147483647.
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(rounded);
}

float LodProceduralCurveValue(ZoomCurveType curve) {
  return ZoomCurveDefine::GetValue(static_cast<int32_t>(curve), 1.0f);
}

}  // namespace

const engine::TypeInfo& LodProcedural::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodProcedural", &LodBase::StaticType(),
                          [] { return std::make_unique<LodProcedural>(); });
    info.AddField(engine::MakeField("_curveType", &LodProcedural::_curveType))
        .AddField(engine::MakeField("_curveTypeB", &LodProcedural::_curveTypeB));
    return info;
  }();
  return type;
}

void LodProcedural::UpdateLod() {
  if (!IsEnabled()) return;
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) return;
  // Evaluating a curve needs the registry; without it the ranges stay rather than the error
  // escaping into the zoom-level manager's notice.
  if (LodCurves::Unreadable()) {
    engine::Debug::LogError(
        "LodProcedural.UpdateLod: there is no ZoomCurveDefine, the ranges stay.");
    return;
  }
  const float valueA = LodProceduralCurveValue(_curveType);
  if (const std::optional<int32_t> rangeA = LodProceduralRadiusOf(valueA)) {
    // Keeps small zoom steps from asking for a re-evaluation each time: curve values of 3.1 and
    // 3.4 both round to 3, so the second one requests nothing.
    if (*rangeA != streaming->_range) {
      streaming->_range = *rangeA;
      streaming->SetPulseUpdate(true);
    }
  } else {
    engine::Debug::LogError(
        Format("LodProcedural.UpdateLod: the level-A range {0} is no tile radius, it stays {1}.",
               valueA, streaming->_range));
  }
  const float valueB = LodProceduralCurveValue(_curveTypeB);
  if (const std::optional<int32_t> rangeB = LodProceduralRadiusOf(valueB)) {
    streaming->_rangeB = *rangeB;
  } else {
    engine::Debug::LogError(
        Format("LodProcedural.UpdateLod: the level-B range {0} is no tile radius, it stays {1}.",
               valueB, streaming->_rangeB));
  }
  // Reached even when both radii were refused, since those branches only log.
  treeScale = LodProceduralCurveValue(ZoomCurveType::TreeScaleCurve);
  engine::Shader::SetGlobalFloat("_TreeScale", treeScale);
}

void LodProcedural::OnTick() {
  if (!viewAgent) {
    const CameraManager* rig = CameraManager::Instance();
    const CameraMoveXY* mover = rig ? rig->MoveController() : nullptr;
    if (!mover || !mover->lookAt()) return;
    viewAgent = mover->lookAt();
  }
  const engine::Vector3& at = viewAgent->LocalPosition();
  // The comparison is with the last position written, not with the previous frame's, so a slow
  // drift adds up until it is large enough to be written.
  if (engine::Mathf::Approximately(at.x, viewCenter.x) &&
      engine::Mathf::Approximately(at.y, viewCenter.y) &&
      engine::Mathf::Approximately(at.z, viewCenter.z)) {
    return;
  }
  viewCenter = at;
  engine::Shader::SetGlobalVector("_ViewCenter", engine::Vector4(at.x, at.y, at.z, 0.0f));
}

}  // namespace orvessa
