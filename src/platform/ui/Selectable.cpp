/*
 * Derives a control's look from its press flag, its interactability and the current selection, and
 * shows it as an override sprite. The state is worked out afresh on each query; only the press and
 * the last applied state are stored. Setters and pointer handlers call ApplyState at once, while
 * OnTick catches changes made elsewhere.
 */
#include "platform/ui/Selectable.h"

#include <memory>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine::ui {

const TypeInfo& Selectable::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Selectable", &Behaviour::StaticType(),
                  [] { return std::make_unique<Selectable>(); });
    info.AddField(MakeField("interactable", &Selectable::interactable_))
        .AddField(MakeField("targetGraphic", &Selectable::targetGraphic_))
        .AddField(MakeField("highlightedSprite", &Selectable::highlightedSprite_))
        .AddField(MakeField("pressedSprite", &Selectable::pressedSprite_))
        .AddField(MakeField("disabledSprite", &Selectable::disabledSprite_));
    return info;
  }();
  return type;
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Drops the press, so switching the control on again does not show it as still held.
  if (!interactable) pressed_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  const SceneObject* object = GetSceneObject();
  return interactable_ && IsActiveAndEnabled() && object && CanvasGroup::InteractableOf(*object);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  ApplyState();
}

void Selectable::SetHighlightedSprite(Ref<Sprite> sprite) {
  highlightedSprite_ = std::move(sprite);
  ApplyState();
}

void Selectable::SetPressedSprite(Ref<Sprite> sprite) {
  pressedSprite_ = std::move(sprite);
  ApplyState();
}

void Selectable::SetDisabledSprite(Ref<Sprite> sprite) {
  disabledSprite_ = std::move(sprite);
  ApplyState();
}

// The order sets the priority: disabled hides a press, and a press hides the selection highlight.
SelectionState Selectable::GetCurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  const EventSystem* system = EventSystem::Current();
  if (system && GetSceneObject() && system->GetCurrentSelectedGameObject() == GetSceneObject()) {
    return SelectionState::Highlighted;
  }
  return SelectionState::Normal;
}

Sprite* Selectable::GetCurrentSprite() const {
  switch (GetCurrentSelectionState()) {
    case SelectionState::Highlighted:
      return highlightedSprite_.Get();
    case SelectionState::Pressed:
      return pressedSprite_.Get();
    case SelectionState::Disabled:
      return disabledSprite_.Get();
    case SelectionState::Normal:
      break;
  }
  return nullptr;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyState();
}

// Not guarded by IsInteractable, unlike the press, so a control disabled while held still lets go.
void Selectable::OnPointerUp(PointerEventData& /*data*/) {
  pressed_ = false;
  ApplyState();
}

void Selectable::OnEnable() {
  ApplyState();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyState();
}

void Selectable::OnTick() {
  // Selection and canvas groups can change without a call to this object, so the state is compared
  // each tick.
  if (GetCurrentSelectionState() != applied_) ApplyState();
}

void Selectable::ApplyState() {
  // Recorded before the early return; otherwise a control without sprites would reapply its state
  // on every tick while it differed.
  applied_ = GetCurrentSelectionState();
  // With no state sprite at all, the image's override is left alone.
  if (!highlightedSprite_ && !pressedSprite_ && !disabledSprite_) return;
  // The cast gives null for an unset target or a graphic that is not an image, and then only the
  // state is recorded.
  auto* image = dynamic_cast<Image*>(targetGraphic_.Get());
  if (image) image->SetOverrideSprite(GetCurrentSprite());
}

}  // namespace engine::ui
