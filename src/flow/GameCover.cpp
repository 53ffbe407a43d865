#include "flow/Game.h"

#include <memory>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

namespace {

// Sets the image's alpha, keeping its colour.
void SetAlpha(engine::ui::Image& image, float alpha) {
  engine::Color color = image.GetColor();
  color.a = alpha;
  image.SetColor(color);
}

// Tweens the image's alpha to `alpha` over `seconds`, keeping its colour; the tween leaves a
// destroyed image alone and still completes, so whoever waits for it goes on.
std::shared_ptr<engine::tween::Tween> FadeAlpha(const engine::Ref<engine::ui::Image>& image,
                                                float alpha, float seconds) {
  return engine::tween::Tweens::ToAlpha(
      [image] { return image ? image->GetColor() : engine::Color(); },
      [image](engine::Color color) {
        if (image) image->SetColor(color);
      },
      alpha, seconds);
}

}  // namespace

void Game::FadeOutSplash() {
  if (!splashObject_ || !splashImage_) return;
  engine::Ref<Game> self(this);
  FadeAlpha(splashImage_, 0.0f, SplashFadeSeconds)->OnComplete([self] {
    if (!self || !self->splashObject_) return;
    engine::SceneObject* cover = self->splashObject_.Get();
    cover->SetActive(false);
    // Collected first, then destroyed, so the loop never walks a list that destroying changes.
    std::vector<engine::SceneObject*> children;
    engine::Transform* transform = cover->GetTransform();
    children.reserve(static_cast<size_t>(transform->ChildCount()));
    for (int i = 0; i < transform->ChildCount(); ++i) {
      children.push_back(transform->GetChild(i)->GetSceneObject());
    }
    for (engine::SceneObject* child : children) engine::Destroy(child);
    self->splashIcon_ = nullptr;
  });
}

engine::Routine Game::FadeOutSplashIcon() {
  const engine::Ref<engine::SceneObject> icon = splashIcon_;
  if (!icon) co_return;
  Anim_Widget* group = icon->GetComponent<Anim_Widget>();
  if (!group) co_return;
  // Shared with the completion action, which may outlive this routine.
  auto finished = std::make_shared<bool>(false);
  group->SetOnAnimComplete([finished] { *finished = true; });
  group->FadeOut();
  while (!*finished && icon) co_yield engine::Yield::EndOfFrame();
}

engine::Routine Game::TopFadeInOut(bool isFadeIn, float dur, bool hold, Action endcall) {
  // Shared with the tween's completion, which may outlive this routine.
  auto finished = std::make_shared<bool>(true);
  if (splashObject_ && splashImage_) {
    SetAlpha(*splashImage_, isFadeIn ? 1.0f : 0.0f);
    *finished = false;
    splashObject_->SetActive(true);
    const engine::Ref<engine::SceneObject> cover = splashObject_;
    FadeAlpha(splashImage_, isFadeIn ? 0.0f : 1.0f, dur)->OnComplete([cover, hold, finished] {
      if (!hold && cover) cover->SetActive(false);
      *finished = true;
    });
  }
  while (!*finished) co_yield engine::Yield::NextFrame();
  if (endcall) endcall();
}

}  // namespace orvessa
