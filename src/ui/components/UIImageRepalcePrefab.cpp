/*
 * Borrows a sprite from a template instance and shows it on an image, a sprite renderer or both.
 * OnPrefabInited finds the sprite, hides the instance and applies the sprite, either directly or
 * through a routine on the shared CWaitCo host that waits for the texture. ClearChildren undoes
 * this by stopping the wait and restoring originSprite. At most one wait is tracked at a time,
 * through the handle and host stored together.
 */
#include "ui/components/UIImageRepalcePrefab.h"

#include <memory>
#include <utility>

#include "core/lua/CWaitCo.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "sprites/PrefabSpriteRecoder.h"

namespace orvessa {

// A named namespace: the routine's frame holds these types.
namespace image_replace_wait {

// Checks at once and then at the end of every frame whether the sprite's texture is present;
// then applies the sprite and ends. Ends without applying once the container or the sprite is
// gone.
engine::Routine ApplyWhenTextureIsPresent(engine::Ref<UIImageRepalcePrefab> container,
                                          engine::Ref<engine::Sprite> sprite) {
  // Both references are tested again after every yield, because either object may have been
  // destroyed between two frames.
  while (container && sprite) {
    if (sprite->GetTexture()) {
      container->ResetSprite(sprite.Get());
      co_return;
    }
    engine::Yield endOfFrame = engine::Yield::EndOfFrame();
    co_yield std::move(endOfFrame);
  }
}

}  // namespace image_replace_wait

const engine::TypeInfo& UIImageRepalcePrefab::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageRepalcePrefab", &PrefabUIContainer::StaticType(),
                          [] { return std::make_unique<UIImageRepalcePrefab>(); });
    info.AddField(engine::MakeField("target", &UIImageRepalcePrefab::target))
        .AddField(engine::MakeField("originSprite", &UIImageRepalcePrefab::originSprite))
        .AddField(engine::MakeField("target3D", &UIImageRepalcePrefab::target3D))
        .AddField(engine::MakeField("manualLoad", &UIImageRepalcePrefab::manualLoad))
        .AddField(engine::MakeField("waitTexLoad", &UIImageRepalcePrefab::waitTexLoad));
    return info;
  }();
  return type;
}

void UIImageRepalcePrefab::OnStart() {
  // With both targets set, the image is read last, so its sprite becomes the original for both of
  // them. A sprite that was already assigned is kept.
  if (!originSprite) {
    if (engine::SpriteRenderer* renderer = target3D.Get()) originSprite = renderer->GetSprite();
    if (engine::ui::Image* image = target.Get()) originSprite = image->GetSprite();
  }
  // This only ever switches loading off: with manualLoad false, loadOnStart keeps its value. The
  // three settings are in place before the base class starts.
  if (manualLoad) loadOnStart = false;
  isCleanOnDisable = false;
  resetTRS = false;
  PrefabUIContainer::OnStart();
}

engine::Sprite* UIImageRepalcePrefab::GetSpriteFromPrefab(engine::SceneObject* instance) const {
  // A null argument means the current instance, which is how IsNeedChange calls this.
  engine::SceneObject* carrier = instance ? instance : GetPrefabObject();
  if (!carrier) {
    engine::Debug::LogWarning("UIImageRepalcePrefab has no instance, prefab:" + prefab + "\n");
    return nullptr;
  }
  // A recoder decides alone: if its sprite is unset the result is null, and the images below are
  // not searched.
  if (auto* recoder = carrier->GetComponent<PrefabSpriteRecoder>()) return recoder->sprite.Get();
  auto* rootImage = carrier->GetComponent<engine::ui::Image>();
  // A disabled root image is passed over in favour of the first child. The child's own image is
  // taken whether enabled or not.
  if (rootImage && rootImage->IsEnabled()) return rootImage->GetSprite().Get();
  engine::Transform* trans = carrier->GetTransform();
  if (trans->ChildCount() == 0) return nullptr;
  engine::SceneObject* first = trans->GetChild(0)->GetSceneObject();
  if (auto* image = first->GetComponent<engine::ui::Image>()) return image->GetSprite().Get();
  if (auto* renderer = first->GetComponent<engine::SpriteRenderer>()) {
    return renderer->GetSprite().Get();
  }
  return nullptr;
}

// A null sprite leaves the targets as they are; putting the original back is the work of
// ClearChildren, which sets it directly.
void UIImageRepalcePrefab::ResetSprite(engine::Sprite* sprite) {
  if (!sprite) return;
  const engine::Ref<engine::Sprite> shown(sprite);
  if (engine::SpriteRenderer* renderer = target3D.Get()) {
    renderer->SetSprite(shown);
    if (resetColor) renderer->SetColor(engine::Color::White());
  }
  if (engine::ui::Image* image = target.Get()) {
    image->SetSprite(shown);
    if (resetColor) image->SetColor(engine::Color::White());
  }
}

void UIImageRepalcePrefab::OnPrefabInited(engine::SceneObject* instance) {
  if (!instance) return;
  engine::Sprite* sprite = GetSpriteFromPrefab(instance);
  // Hiding comes before the null check, so an instance without a sprite does not stay visible
  // either.
  instance->SetActive(false);  // it only carries the sprite
  if (!sprite) {
    engine::Debug::LogWarning("Not found sprite from ReplacePrefab, prefab:" + prefab + " in " +
                              SceneObjectExtensions::GetUri(GetSceneObject()) + "\n");
    return;
  }
  if (waitTexLoad) {
    // A wait left from an earlier instance could finish later and overwrite the new sprite with
    // its old one.
    StopWaiting();
    if (CWaitCo* host = CWaitCo::Instance()) {
      waitHost_ = engine::Ref<CWaitCo>(host);
      wattingCo_ = host->StartRoutine(image_replace_wait::ApplyWhenTextureIsPresent(
          engine::Ref<UIImageRepalcePrefab>(this), engine::Ref<engine::Sprite>(sprite)));
    } else if (sprite->GetTexture()) {
      ResetSprite(sprite);  // no frames run that could bring the texture later
    }
  } else {
    ResetSprite(sprite);
  }
  // Reached whenever a sprite was found, even if its texture is still awaited, so the recoder may
  // know its owner before the sprite is shown.
  if (auto* recoder = instance->GetComponent<PrefabSpriteRecoder>()) {
    recoder->owner = engine::Ref<UIImageRepalcePrefab>(this);
  }
}

void UIImageRepalcePrefab::ClearChildren() {
  // A texture wait of the instance leaving would put its sprite back over the original.
  StopWaiting();
  // The restored sprite may be null when no original was found, which empties the target. The
  // targets let go of the instance's sprite before the base class clears the instance.
  if (engine::ui::Image* image = target.Get()) image->SetSprite(originSprite);
  if (engine::SpriteRenderer* renderer = target3D.Get()) renderer->SetSprite(originSprite);
  PrefabUIContainer::ClearChildren();
}

bool UIImageRepalcePrefab::IsNeedChange(const std::string& want) const {
  if (PrefabUIContainer::IsNeedChange(want)) return true;
  const engine::SpriteRenderer* renderer = target3D.Get();
  const engine::ui::Image* image = target.Get();
  // During a texture wait the target usually still shows the original, so asking again for the
  // same prefab answers true here.
  if ((renderer && renderer->GetSprite() == originSprite) ||
      (image && image->GetSprite() == originSprite)) {
    return true;
  }
  if (!GetPrefabObject()) return false;
  const engine::Sprite* carried = GetSpriteFromPrefab();
  if (!carried) return false;
  // With both targets set, only the renderer is compared with the carried sprite; the image counts
  // only when there is no renderer.
  if (renderer) return renderer->GetSprite().Get() != carried;
  if (image) return image->GetSprite().Get() != carried;
  return false;
}

void UIImageRepalcePrefab::StopWaiting() {
  // Resetting the handle below makes a repeated call end here, so OnDestroy may follow
  // ClearChildren without stopping anything twice.
  if (wattingCo_.IsNone()) return;
  // The routine is stopped on the host that started it, not on whatever CWaitCo::Instance() would
  // return now. If that host is gone, only the fields are reset.
  if (CWaitCo* host = waitHost_.Get()) host->StopRoutine(wattingCo_);
  waitHost_ = nullptr;
  wattingCo_ = engine::RoutineHandle();
}

// The wait runs on a shared host and not on this component, so it has to be ended explicitly here.
void UIImageRepalcePrefab::OnDestroy() {
  StopWaiting();
}

}  // namespace orvessa
