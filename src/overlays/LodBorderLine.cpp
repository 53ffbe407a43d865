#include "overlays/LodBorderLine.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& LodBorderLine::StaticType() {
  static const engine::TypeInfo type("LodBorderLine", &LodBase::StaticType(),
                                     [] { return std::make_unique<LodBorderLine>(); });
  return type;
}

void LodBorderLine::Init(const std::vector<engine::Vector2>& points, const engine::Color& colour,
                         float uvStep, float width, float smoothDistance) {
  (void)points;
  (void)colour;
  (void)uvStep;
  (void)width;
  (void)smoothDistance;
}

void LodBorderLine::InitQuad(const std::vector<engine::Vector2>& points,
                             const engine::Color& colour) {
  (void)points;
  (void)colour;
}

void LodBorderLine::UpdateWidth(bool force) {
  (void)force;
}

void LodBorderLine::UpdateLod() {}

void LodBorderLine::SetCanUpdate(bool canUpdate) {
  _canUpdate = canUpdate;
}

void LodBorderLine::OnUnSpawn() {
  LodBase::OnUnSpawn();
}

}  // namespace orvessa
