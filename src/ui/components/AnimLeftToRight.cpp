/*
 * Staggers the entry of a row's children when the component is enabled. OnEnable collects the
 * active children into InArray and hands out growing delays to their fade and move components,
 * then starts the ShowLater routine. That routine activates the row's object after a short wait,
 * by which time the delays are in place.
 */
#include "ui/components/AnimLeftToRight.h"

#include <memory>
#include <utility>

#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/Anim_NFadeAll.h"
#include "ui/components/Anim_NMove.h"

namespace orvessa {

namespace {

// Seconds from the enable to the activation of the entering row.
constexpr float kRowShowDelay = 0.2f;

}  // namespace

const engine::TypeInfo& AnimLeftToRight::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AnimLeftToRight", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<AnimLeftToRight>(); });
    info.AddField(engine::MakeField("InArray", &AnimLeftToRight::InArray))
        .AddField(engine::MakeField("trans", &AnimLeftToRight::trans))
        .AddField(engine::MakeField("delay", &AnimLeftToRight::delay));
    return info;
  }();
  return type;
}

void AnimLeftToRight::OnEnable() {
  // Cleared before the null check, so an enable without a row leaves an empty list rather than the
  // previous one.
  InArray.clear();
  engine::Transform* row = trans.Get();
  if (!row) return;
  for (int i = 0; i < row->ChildCount(); ++i) {
    engine::SceneObject* child = row->GetChild(i)->GetSceneObject();
    // A child that is skipped here takes no step in the stagger, so the listed ones stay evenly
    // spaced.
    if (child->ActiveInHierarchy()) InArray.emplace_back(child);
  }
  for (size_t k = 0; k < InArray.size(); ++k) {
    engine::SceneObject* child = InArray[k].Get();
    // Counting from k + 1 makes even the first child wait: a delay of 0.1 gives three children
    // 0.1, 0.2 and 0.3 seconds.
    const float wait = delay * static_cast<float>(k + 1);
    if (auto* fade = child->GetComponentInChildren<Anim_NFadeAll>()) fade->SetDelay(wait);
    if (auto* move = child->GetComponentInChildren<Anim_NMove>()) move->SetDelay(wait);
  }
  StartRoutine(ShowLater());
}

engine::Routine AnimLeftToRight::ShowLater() {
  engine::Yield wait = engine::Yield::Seconds(kRowShowDelay);
  co_yield std::move(wait);
  // `trans` is read again after the wait, since it may have been changed or emptied meanwhile.
  if (engine::Transform* row = trans.Get()) row->GetSceneObject()->SetActive(true);
}

}  // namespace orvessa
