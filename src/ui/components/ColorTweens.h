#pragma once

#include <functional>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/components/PartTween.h"

namespace orvessa {

// The colour and alpha tweens of the colour and fade kinds. A part's colour is read by `get`
// and written by `set` (member functions or callables), so one form serves graphics, outline
// effects, sprite renderers and materials alike. A null part is left alone.

// Sets the part's colour to `start` and joins a colour tween of it to `end`.
template <class Part, class Get, class Set>
void JoinColorTween(engine::tween::Sequence& sequence, Part* part, Get get, Set set,
                    engine::Color start, engine::Color end, float duration,
                    engine::tween::Ease ease) {
  if (!part) return;
  std::invoke(set, *part, start);
  JoinPartTween<engine::Color>(sequence, part, get, set, part, ease, [&](auto getter, auto setter) {
    return engine::tween::Tweens::ToColor(getter, setter, end, duration);
  });
}

// Sets the alpha of the part's colour, keeping its colour channels.
template <class Part, class Get, class Set>
void SetPartAlpha(Part& part, Get get, Set set, float alpha) {
  engine::Color color = std::invoke(get, part);
  color.a = alpha;
  std::invoke(set, part, color);
}

// Joins an alpha tween of the part's colour to `end` from the alpha it has; the colour channels
// stay as they are.
template <class Part, class Get, class Set>
void JoinAlphaTween(engine::tween::Sequence& sequence, Part* part, Get get, Set set, float end,
                    float duration, engine::tween::Ease ease) {
  if (!part) return;
  JoinPartTween<engine::Color>(sequence, part, get, set, part, ease, [&](auto getter, auto setter) {
    return engine::tween::Tweens::ToAlpha(getter, setter, end, duration);
  });
}

// Sets the alpha of the part's colour to `start`, then joins its alpha tween to `end`.
template <class Part, class Get, class Set>
void JoinAlphaTween(engine::tween::Sequence& sequence, Part* part, Get get, Set set, float start,
                    float end, float duration, engine::tween::Ease ease) {
  if (!part) return;
  SetPartAlpha(*part, get, set, start);
  JoinAlphaTween(sequence, part, get, set, end, duration, ease);
}

// Joins a tween of the canvas group's alpha to `end` from the alpha it has.
inline void JoinGroupFade(engine::tween::Sequence& sequence, engine::ui::CanvasGroup* group,
                          float end, float duration, engine::tween::Ease ease) {
  if (!group) return;
  JoinPartTween<float>(sequence, group, &engine::ui::CanvasGroup::GetAlpha,
                       &engine::ui::CanvasGroup::SetAlpha, group, ease, [&](auto get, auto set) {
                         return engine::tween::Tweens::To(get, set, end, duration);
                       });
}

// Fades every canvas group under `root` (the root and its active descendants; inactive ones too
// with `includeInactive`) to `end`, each put at `start` first unless `keepCurrent`.
inline void JoinGroupFadesUnder(engine::tween::Sequence& sequence, const engine::SceneObject& root,
                                bool includeInactive, bool keepCurrent, float start, float end,
                                float duration, engine::tween::Ease ease) {
  for (auto* group : root.GetComponentsInChildren<engine::ui::CanvasGroup>(includeInactive)) {
    if (!keepCurrent) group->SetAlpha(start);
    JoinGroupFade(sequence, group, end, duration, ease);
  }
}

}  // namespace orvessa
