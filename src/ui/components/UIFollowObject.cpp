/*
 * Keeps an interface element over a world point by projecting the point with the world camera and
 * placing the element with the interface camera. Enabling resolves the transform, the parking
 * position and both cameras in Prepare; each late tick then runs Place, which does nothing until
 * that has succeeded. Place compares the new visibility with the stored one, so hiding, showing
 * and parking happen on a change, while an on-screen element is moved on every pass.
 */
#include "ui/components/UIFollowObject.h"

#include <memory>

#include "camera/CameraManager.h"
#include "camera/KEGUIToolsCamera.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/lua/LuaFunction.h"
#include "ui/components/UIFollowRevisable.h"

namespace orvessa {

namespace follow_detail {

// The camera of the object tagged "MainCamera"; the active camera of the camera manager when no
// object carries the tag.
engine::Camera* DefaultWorldCamera() {
  engine::SceneObject* tagged = engine::SceneObject::FindWithTag(engine::Camera::MainCameraTag);
  if (!tagged) {
    engine::Camera* active = CameraManager::GetCurrentActiveCamera();
    if (!active) engine::Debug::LogWarning("Not found MainCamera Tag!\n");
    return active;
  }
  // A tagged object without a camera gives null and a warning; the camera manager is asked only
  // when no object has the tag.
  engine::Camera* camera = tagged->GetComponent<engine::Camera>();
  if (!camera) engine::Debug::LogWarning("Not found MainCamera!");
  return camera;
}

// The first active camera, in the engine's order, tagged "UIBaseCamera".
engine::Camera* DefaultInterfaceCamera() {
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    if (camera->GetSceneObject()->CompareTag("UIBaseCamera")) return camera;
  }
  return nullptr;
}

// The bounds are strict, so a point exactly on an edge (x = 0 or x = 1) is off screen. The z test
// rejects points behind the camera, whose x and y may still fall between 0 and 1.
bool OnScreen(const engine::Vector3& viewport) {
  return viewport.z > 0.0F && viewport.x > 0.0F && viewport.x < 1.0F && viewport.y > 0.0F &&
         viewport.y < 1.0F;
}

}  // namespace follow_detail

const engine::TypeInfo& UIFollowObject::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIFollowObject", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIFollowObject>(); });
    info.AddField(engine::MakeField("target", &UIFollowObject::target))
        .AddField(engine::MakeField("targetPoint", &UIFollowObject::targetPoint))
        .AddField(engine::MakeField("camera3D", &UIFollowObject::camera3D))
        .AddField(engine::MakeField("cameraUI", &UIFollowObject::cameraUI))
        .AddField(engine::MakeField("disableIfInvisible", &UIFollowObject::disableIfInvisible))
        .AddField(engine::MakeField("pulse", &UIFollowObject::pulse))
        .AddField(engine::MakeField("adjustCarema", &UIFollowObject::adjustCarema))
        .AddField(engine::MakeField("Offset", &UIFollowObject::offset_))
        .AddField(engine::MakeField("useOutRangePos", &UIFollowObject::useOutRangePos));
    return info;
  }();
  return type;
}

void UIFollowObject::SetCamera(engine::Camera* cam3D, engine::Camera* camUI) {
  camera3D = cam3D;
  cameraUI = camUI;
  // Recomputed on each call, so passing null for either camera stops placement until both are
  // supplied again.
  inited_ = camera3D && cameraUI;
}

// Prepares first because the component may never have been enabled, in which case Place would
// return at once.
void UIFollowObject::PulseUpdate() {
  Prepare();
  Place();
}

void UIFollowObject::OnEnable() {
  Prepare();
}

void UIFollowObject::OnLateTick() {
  Place();
}

void UIFollowObject::Prepare() {
  tr_ = GetTransform();
  outRangePos_ = engine::Vector3(2.0F * static_cast<float>(engine::Screen::Width()), 0.0F, 0.0F);
  engine::Camera* world = camera3D ? camera3D.Get() : follow_detail::DefaultWorldCamera();
  engine::Camera* ui = cameraUI ? cameraUI.Get() : follow_detail::DefaultInterfaceCamera();
  // Stores the cameras found by lookup in the public fields, so the next Prepare reuses them while
  // they are alive.
  SetCamera(world, ui);
}

bool UIFollowObject::FollowedPoint(engine::Vector3& point) const {
  if (const engine::Transform* followed = target.Get()) {
    point = followed->Position();
    return true;
  }
  point = targetPoint;
  // Only the fixed point treats the origin as absent; a live target standing at (0, 0, 0) is
  // followed.
  return targetPoint != engine::Vector3::Zero();
}

void UIFollowObject::Place() {
  // The cameras or the element may have been destroyed since they were stored.
  engine::Camera* world = camera3D.Get();
  engine::Camera* ui = cameraUI.Get();
  engine::Transform* own = tr_.Get();
  if (!inited_ || !world || !ui || !own) return;
  engine::Vector3 point;
  if (!FollowedPoint(point)) return;

  const bool zeroScale = own->LocalScale() == engine::Vector3::Zero();
  // The first pass at zero scale still runs and records it; later ones are skipped until the scale
  // is no longer zero.
  if (zeroScale && isZeroScale_) return;
  isZeroScale_ = zeroScale;

  if (adjustCarema) AdjustCamera();

  const engine::Vector3 viewport = world->WorldToViewportPoint(point + offset_);
  const bool visible = follow_detail::OnScreen(viewport);
  // The stored flag starts true, so a first placement off screen counts as a change and hides and
  // parks the element, while a first one on screen leaves the children as they are.
  if (visible != isVisibled_) {
    isVisibled_ = visible;
    if (disableIfInvisible) {
      for (int i = 0; i < own->ChildCount(); ++i) {
        engine::SceneObject* child = own->GetChild(i)->GetSceneObject();
        if (auto* revisable = child->GetComponent<UIFollowRevisable>()) {
          revisable->SetViewActive(visible);
        } else {
          child->SetActive(visible);
        }
      }
    }
    if (!visible) {
      if (useOutRangePos) {
        // A local position: with a screen 1920 wide the element goes to x = 3840 relative to its
        // parent. It is written once, when the point leaves the screen.
        own->SetLocalPosition(outRangePos_);
      } else {
        own->SetPosition(ui->ViewportToWorldPoint(viewport));
      }
    }
  }
  if (!visible) return;

  own->SetPosition(ui->ViewportToWorldPoint(viewport));
  const engine::Vector3 local = own->LocalPosition();
  // Snaps to whole local units and flattens the depth: (12.4, -7.6, 3) becomes (12, -8, 0).
  own->SetLocalPosition(
      engine::Vector3(engine::Mathf::Round(local.x), engine::Mathf::Round(local.y), 0.0F));
  // Reached only with the point on screen, so a pulse follower keeps ticking until its first
  // visible placement.
  if (pulse) SetEnabled(false);
}

void UIFollowObject::AdjustCamera() {
  engine::Vector3 point;
  if (hasAdjustCarema_ || !FollowedPoint(point)) return;
  // Set before the difference is examined, so a point already inside the box also uses up the
  // single adjustment. Without a point the flag stays clear and the next pass tries again.
  hasAdjustCarema_ = true;
  engine::Camera* world = camera3D.Get();
  const engine::Vector3 viewport = world->WorldToViewportPoint(point);
  const engine::Vector3 clamped(engine::Mathf::Clamp(viewport.x, 0.2F, 0.8F),
                                engine::Mathf::Clamp(viewport.y, 0.4F, 0.6F), viewport.z);
  const engine::Vector3 d = world->ViewportToWorldPoint(clamped) - point;
  if (d == engine::Vector3::Zero()) return;
  const engine::Vector3 rig = KEGUIToolsCamera::GetCameraPos();
  // Subtracting the difference moves the camera the opposite way: a point at viewport x = 0.9 is
  // clamped to 0.8, d points left in the view, and the rig moves right. The rig's height is kept.
  KEGUIToolsCamera::SetCameraPosOnly(engine::Vector3(rig.x - d.x, rig.y, rig.z - d.z), 0.1F,
                                     lua::LuaFunction());
}

}  // namespace orvessa
