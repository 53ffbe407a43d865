/*
 * Scales the sprites of a declutter container with the zoom. UpdateLod works out the scale and
 * hands it to the manager found at wake; OnLateTick passes the kept _currentScale again when the
 * manager asks for an update.
 */
#include "overlays/LodElement.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "camera/SightManager.h"
#include "overlays/LodCurves.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The farthest zoom level at which the sprites still scale.
constexpr int kLastScaledLevel = 2;

}  // namespace

const engine::TypeInfo& LodElement::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodElement", &LodBase::StaticType(),
                          [] { return std::make_unique<LodElement>(); });
    info.AddField(engine::MakeField("_curveType", &LodElement::_curveType))
        .AddField(engine::MakeField("m_max_scale", &LodElement::m_max_scale))
        .AddField(engine::MakeField("_currentScale", &LodElement::_currentScale))
        .AddField(engine::MakeField("_zoomRate", &LodElement::_zoomRate));
    return info;
  }();
  return type;
}

void LodElement::OnWake() {
  m_tile_collide = GetSceneObject()->GetComponent<TileCollideManager>();
}

void LodElement::UpdateLod() {
  TileCollideManager* manager = m_tile_collide.Get();
  const SightManager* sight = SightManager::Instance();
  // Beyond the last scaled level the previous scale stays in _currentScale, and the late tick goes
  // on using it.
  if (!manager || !sight || sight->CurrentLod() > kLastScaledLevel) return;
  const std::optional<float> value = LodCurves::Value(_curveType, 1.0f, "LodElement.UpdateLod");
  // No value means the curve could not be read: the old scale is kept.
  if (!value) return;
  // A curve value of 1.5 with rate 0.5 gives 0.75; with rate 1 it gives 1.5, which a maximum of 1
  // cuts to 1.
  const float scale = std::min(*value * _zoomRate, m_max_scale);
  _currentScale = scale;
  manager->SetScale(scale, false);
}

void LodElement::OnLateTick() {
  TileCollideManager* manager = m_tile_collide.Get();
  if (manager && manager->IsNeedUpdateOnece()) manager->SetScale(_currentScale, true);
}

}  // namespace orvessa
