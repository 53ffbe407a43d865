#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/tween/Ease.h"
#include "platform/ui/AnimationTriggers.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace orvessa {

// A toggle's look and page: the animator's state trigger (or, without an animator, a quick
// alpha fade of a graphic), and a page faded in while the toggle is on, a touch mask blocking
// it during the fade in.
class UIToggleHelper : public engine::Behaviour {
  ENGINE_COMPONENT(UIToggleHelper)

 public:
  // Wired to the toggle's value-changed event; the value itself is read from `source`.
  void UpdateByValueChange(bool value);

  engine::ui::AnimationTriggers m_AnimationTriggers;
  engine::Ref<engine::ui::Graphic> graphic;
  engine::Ref<engine::ui::Toggle> source;
  engine::Ref<engine::SceneObject> noTouchMask;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::CanvasGroup> attachPage;
  engine::tween::Ease pageEaseType = engine::tween::Ease::Unset;
  float pageDuration = 0.3F;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void FadePage(bool isOn);
};

}  // namespace orvessa
