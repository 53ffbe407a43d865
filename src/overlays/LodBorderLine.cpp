/*
 * Builds the mesh of a border line or block fill and keeps it fitting the camera distance. Init
 * and InitQuad store the shape, set the mode and force a build. Later distance notices arrive
 * through UpdateLod as unforced UpdateWidth calls, which rebuild a line when its rounded width
 * factor or look changed and merely show or hide a fill. OnUnSpawn clears the mode, so a pooled
 * object ignores distance changes until it is set up again.
 */
#include "overlays/LodBorderLine.h"

#include <cmath>
#include <memory>
#include <string>

#include "camera/SightManager.h"
#include "core/helper/Helper.h"
#include "overlays/CurveField.h"
#include "overlays/PolygonUtil.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The camera distance the look is chosen at without a zoom-level manager.
constexpr float kDistanceWithoutSight = 30.0f;
// The smoothing passes after the first corner cut.
constexpr int32_t kSmoothPasses = 2;
// A texture step above this stretches the texture too far; the strip is drawn untiled instead.
constexpr float kMaxUvStep = 4.0f;

float LineDistance() {
  const SightManager* sight = SightManager::Instance();
  return sight ? sight->CurrentDistance() : kDistanceWithoutSight;
}

// A curve left out of the template answers 0, as a curve without keys does.
float CurveAt(const std::shared_ptr<engine::AnimationCurve>& curve, float distance) {
  return curve ? curve->Evaluate(distance) : 0.0f;
}

}  // namespace

const engine::TypeInfo& LodBorderLine::StaticType() {
  static const engine::TypeInfo type = [] {
    using L = LodBorderLine;
    engine::TypeInfo info("LodBorderLine", &LodBase::StaticType(),
                          [] { return std::make_unique<LodBorderLine>(); });
    info.AddField(SharedCurveField("_scaleCurve", &L::_scaleCurve))
        .AddField(SharedCurveField("_quadCurve", &L::_quadCurve))
        .AddField(engine::MakeField("_tileFactor", &L::_tileFactor))
        .AddField(engine::MakeField("_meshFilter", &L::_meshFilter))
        .AddField(engine::MakeField("_meshRenderer", &L::_meshRenderer))
        .AddField(engine::MakeField("_activeMaterial", &L::_activeMaterial))
        .AddField(engine::MakeField("_unactiveMaterial", &L::_unactiveMaterial))
        .AddField(engine::MakeField("_quadMaterial", &L::_quadMaterial));
    return info;
  }();
  return type;
}

void LodBorderLine::Init(const std::vector<engine::Vector2>& points, const engine::Color& colour,
                         float uvStep, float width, float smoothDistance) {
  Show();
  _inited = BorderMode::Line;
  _posArray = points;
  // Smoothed points belong to the points they came from.
  _smoothPosArray.clear();
  _color = colour;
  _uvStep = uvStep;
  _width = width;
  _smoothDistance = smoothDistance;
  // Forced, because the width factor and look may equal those of the last build while the points
  // differ. With _canUpdate off the values are stored but no strip is built.
  UpdateWidth(true);
}

void LodBorderLine::InitQuad(const std::vector<engine::Vector2>& points,
                             const engine::Color& colour) {
  Show();
  _color = colour;
  _inited = BorderMode::Quad;
  _posArray = points;
  UpdateWidth(true);
}

void LodBorderLine::UpdateWidth(bool force) {
  // The curve value is cut down to tenths: 1.27 gives 12.7, floor 12, factor 1.2, so a move on to
  // 1.29 rebuilds nothing.
  const float distance = LineDistance();
  // Tenths, so that small zoom moves do not rebuild the strip.
  _lineWidth = std::floor(CurveAt(_scaleCurve, distance) * 10.0f) / 10.0f;
  // Warned on forced calls alone, so zoom notices do not repeat the line.
  if (force && !_scaleCurve) {
    engine::Debug::LogWarning("LodBorderLine: no _scaleCurve on '" + GetName() +
                              "', the width factor is 0");
  }
  // Ahead of the _canUpdate check, so fills keep showing and hiding while rebuilds are off.
  if (_inited == BorderMode::Quad) {
    const bool show = distance >= QuadHideDistance;
    if (show != _showMesh && _meshRenderer) {
      _meshRenderer->SetEnabled(show);
      _showMesh = show;
    }
  }
  if (!_canUpdate) return;
  const float plainValue = CurveAt(_quadCurve, distance);
  if (_inited == BorderMode::Line) {
    // 0.9 has floor 0 and keeps the textured look; 1.0 selects the plain one.
    const bool plain = std::floor(plainValue) > 0.0f;
    if (force || _lineWidth != _oldLodWidth || plain != _quadState) {
      _oldLodWidth = _lineWidth;
      _quadState = plain;
      BuildLine(plain);
    }
  } else if (_inited == BorderMode::Quad && force) {
    // The corners and colour of a fill do not depend on the distance, so an unforced call has
    // nothing to rebuild.
    UseMaterial(_quadMaterial);
    if (engine::Mesh* mesh = TargetMesh()) PolygonUtil::CreateQuadMesh(*mesh, _posArray, _color);
  }
}

void LodBorderLine::BuildLine(bool plain) {
  float step = 0.0f;
  const std::vector<engine::Vector2>* points = &_posArray;
  const engine::Ref<engine::Material>* material = &_activeMaterial;
  if (!plain) {
    // With factor 1.2, _uvStep 2 and _tileFactor 1 the step is 2.4; factor 2.5 would give 5, above
    // the limit, and so 0.
    if (_uvStep > 0.0f) step = _lineWidth * _uvStep * _tileFactor;
    if (step > kMaxUvStep) step = 0.0f;
    if (_smoothDistance > 0.0f) {
      // Width changes reuse the smoothed points; Init and OnUnSpawn empty them, which makes the
      // next textured build compute them again.
      if (_smoothPosArray.empty()) {
        _smoothPosArray = Helper::SmoothLine(_posArray, _smoothDistance, kSmoothPasses, 0);
      }
      points = &_smoothPosArray;
    }
    if (EnableLineMatChange && step > 0.0f) material = &_unactiveMaterial;
  }
  UseMaterial(*material);
  if (engine::Mesh* mesh = TargetMesh()) {
    PolygonUtil::CreateMesh(*mesh, *points, _width * _lineWidth, _color, step);
  }
}

void LodBorderLine::UseMaterial(const engine::Ref<engine::Material>& material) {
  if (material.Get() == _usingMaterial.Get()) return;
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(material);
  _usingMaterial = material;
}

engine::Mesh* LodBorderLine::TargetMesh() {
  engine::MeshFilter* filter = _meshFilter.Get();
  if (!filter) {
    engine::Debug::LogWarning("LodBorderLine: no _meshFilter on '" + GetName() +
                              "', nothing is drawn");
    return nullptr;
  }
  if (engine::Mesh* mesh = filter->GetMesh()) return mesh;
  // The filter's first run-time mesh, kept and refilled by every later build.
  engine::Mesh* mesh = engine::Mesh::Create("BorderLine");
  if (mesh) filter->SetMesh(mesh);
  return mesh;
}

void LodBorderLine::Show() {
  if (_meshRenderer) _meshRenderer->SetEnabled(true);
  _showMesh = true;
}

void LodBorderLine::UpdateLod() {
  if (_inited != BorderMode::None) UpdateWidth(false);
}

void LodBorderLine::SetCanUpdate(bool canUpdate) {
  // Switching it on rebuilds nothing by itself; that waits for the next UpdateWidth that finds a
  // change or is forced.
  _canUpdate = canUpdate;
}

void LodBorderLine::OnUnSpawn() {
  LodBase::OnUnSpawn();
  _quadState = false;
  // _posArray and _oldLodWidth may stay: the next Init or InitQuad replaces the points and forces
  // the build.
  _inited = BorderMode::None;
  _smoothPosArray.clear();
  _lineWidth = 0.0f;
  Show();
}

}  // namespace orvessa
