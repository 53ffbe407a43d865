/*
 * Runs the guide shown in the world. StartGuide works out a camera position from the focus, hands
 * the move to KEGUIToolsCamera and places the marker from its callback, or places it directly when
 * there is no focus. The unlock objects are hidden at the start and shown on request, and
 * StopGuide hides them along with the marker. Each object reference may be empty and is tested
 * before use.
 */
#include "ui/components/GuideBuilding.h"

#include <memory>

#include "camera/KEGUIToolsCamera.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/toolkit/KEGUIToolsControls.h"

namespace orvessa {

GuideBuilding* GuideBuilding::instance = nullptr;

const engine::TypeInfo& GuideBuilding::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("GuideBuilding", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<GuideBuilding>(); });
    info.AddField(engine::MakeField("effect", &GuideBuilding::effect))
        .AddField(engine::MakeField("unlockCloud", &GuideBuilding::unlockCloud))
        .AddField(engine::MakeField("unlockHero", &GuideBuilding::unlockHero));
    return info;
  }();
  return type;
}

void GuideBuilding::OnStart() {
  instance = this;
  if (unlockCloud) unlockCloud->SetActive(false);
  if (unlockHero) unlockHero->SetActive(false);
}

void GuideBuilding::OnDestroy() {
  // A guide that a later one has replaced must not wipe out the newer registration when it is
  // destroyed.
  if (instance == this) instance = nullptr;
}

void GuideBuilding::StartGuide(engine::Transform* building, engine::Transform* focus,
                               float effectScale, float heightOffset) {
  if (!focus) {
    PlaceEffect(building, effectScale, heightOffset);
    return;
  }
  engine::SceneObject* holder = engine::SceneObject::FindWithTag("MainCamera");
  const engine::Camera* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
  // Without a main camera the marker is not placed either, since on this path PlaceEffect is
  // reached through the camera callback.
  if (!camera) return;
  const engine::Vector3 f = camera->GetTransform()->Forward();
  const float h = camera->GetTransform()->Position().y;
  const engine::Vector3 q = focus->Position();
  // Steps back from the focus along the view axis until the height is h again. With h = 10, the
  // focus at (0, 0, 0) and f = (0, -0.8, 0.6), t is 10 / 0.8 = 12.5 and the target is (0, 10,
  // -7.5). The view must not be level, because the divisor is -f.y.
  const float t = (h - q.y) / engine::Vector3::Dot(engine::Vector3::Up(), -f);
  const engine::Vector3 target = q - f * t;
  // The callback can run after the guide or the building has gone, so both are captured as
  // references and looked up only then. If the building is missing, PlaceEffect returns without
  // showing the marker.
  const engine::Ref<GuideBuilding> self(this);
  const engine::Ref<engine::Transform> marked(building);
  KEGUIToolsCamera::SetCameraPos(engine::Vector3(target.x, h, target.z), -1.0f,
                                 [self, marked, effectScale, heightOffset] {
                                   if (GuideBuilding* live = self.Get()) {
                                     live->PlaceEffect(marked.Get(), effectScale, heightOffset);
                                   }
                                 });
}

void GuideBuilding::PlaceEffect(engine::Transform* building, float effectScale,
                                float heightOffset) {
  if (!effect || !building) return;
  engine::Transform* marker = effect->GetTransform();
  // The offset runs along the world's up axis, so a tilted building does not shift the marker
  // sideways. The scale below is local and is still multiplied by that of the marker's parents.
  marker->SetPosition(building->Position() + engine::Vector3::Up() * heightOffset);
  marker->SetRotation(building->Rotation());
  marker->SetLocalScale(engine::Vector3(effectScale, effectScale, effectScale));
  effect->SetActive(true);
}

void GuideBuilding::GuideUnlockCloud() {
  if (unlockCloud) unlockCloud->SetActive(true);
}

void GuideBuilding::GuideUnlockHero() {
  if (!unlockHero) return;
  unlockHero->SetActive(true);
  KEGUIToolsControls::SetAllLayer(*unlockHero->GetTransform(),
                                  engine::LayerMask::NameToLayer("GUIDE"));
}

void GuideBuilding::StopGuide() {
  if (effect) effect->SetActive(false);
  if (unlockHero) unlockHero->SetActive(false);
  if (unlockCloud) unlockCloud->SetActive(false);
}

}  // namespace orvessa
