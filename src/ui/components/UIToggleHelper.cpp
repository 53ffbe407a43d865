/*
 * Shows a toggle's state through an animator or a graphic and fades an attached page in or out
 * with a tween. OnStart and the toggle's event both enter through UpdateByValueChange, which reads
 * the state from source and passes it to FadePage. The page is the tween's target, which is how a
 * later fade or OnDisable finds the running one and kills it.
 */
#include "ui/components/UIToggleHelper.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/ToggleTriggers.h"

namespace orvessa {

const engine::TypeInfo& UIToggleHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    using Helper = UIToggleHelper;
    engine::TypeInfo info("UIToggleHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Helper>(); });
    info.AddField(engine::MakeField("graphic", &Helper::graphic))
        .AddField(engine::MakeField("source", &Helper::source))
        .AddField(engine::MakeField("noTouchMask", &Helper::noTouchMask))
        .AddField(engine::MakeField("animator", &Helper::animator))
        .AddField(engine::MakeField("attachPage", &Helper::attachPage))
        .AddField(engine::MakeField("pageEaseType", &Helper::pageEaseType))
        .AddField(engine::MakeField("pageDuration", &Helper::pageDuration))
        .AddField(engine::MakeField("m_AnimationTriggers", &Helper::m_AnimationTriggers));
    return info;
  }();
  return type;
}

void UIToggleHelper::OnStart() {
  if (!source) return;
  // The page's first state shows without a fade.
  const float duration = pageDuration;
  // FadePage reads pageDuration while it sets up the tween, so the zero has to be in place during
  // this call and the configured value put back after it.
  pageDuration = 0.0F;
  UpdateByValueChange(source->GetIsOn());
  pageDuration = duration;
}

void UIToggleHelper::OnDisable() {
  if (attachPage) engine::tween::Tweens::Kill(attachPage.Get());
}

void UIToggleHelper::UpdateByValueChange(bool /*value*/) {
  // The state is the toggle's own.
  if (!source) return;
  const bool isOn = source->GetIsOn();
  if (animator) {
    // The animator takes precedence: when one is set, graphic is left alone.
    TriggerToggleAnimation(animator.Get(), m_AnimationTriggers,
                           ToggleTriggerOf(m_AnimationTriggers, isOn));
  } else if (graphic) {
    graphic->CrossFadeAlpha(isOn ? 1.0F : 0.0F, 0.1F, true);
  }
  if (attachPage) FadePage(isOn);
}

void UIToggleHelper::FadePage(bool isOn) {
  engine::ui::CanvasGroup* page = attachPage.Get();
  // Activated for both directions, since a page must be active to be seen fading out; OnComplete
  // then leaves it active or inactive to match isOn.
  page->GetSceneObject()->SetActive(true);
  // Ends an earlier fade first, otherwise two tweens would write the same alpha.
  engine::tween::Tweens::Kill(page);
  // Each fade starts from its far end: a page switched off at alpha 0.4 jumps to 1 and then fades
  // to 0.
  page->SetAlpha(isOn ? 0.0F : 1.0F);
  // Stays empty on a fade out, so that OnComplete leaves noTouchMask untouched.
  engine::Ref<engine::SceneObject> mask;
  if (noTouchMask && isOn) {
    noTouchMask->SetActive(true);
    mask = noTouchMask;
  }
  // The callbacks run in later frames and test this reference before each use, in case the page is
  // gone by then.
  const engine::Ref<engine::ui::CanvasGroup> kept(page);
  engine::tween::Tweens::To([kept] { return kept ? kept->GetAlpha() : 0.0F; },
                            [kept](float alpha) {
                              if (kept) kept->SetAlpha(alpha);
                            },
                            isOn ? 1.0F : 0.0F, pageDuration)
      ->SetEase(pageEaseType)
      .SetTarget(page)
      .OnComplete([kept, mask, isOn] {
        if (mask) mask->SetActive(false);
        if (kept) kept->GetSceneObject()->SetActive(isOn);
      });
}

}  // namespace orvessa
