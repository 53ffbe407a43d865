#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

// What a control looks like now: pressed while a pointer holds it down, highlighted while it
// is the selected object, disabled while it does not take input.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

// The base of the controls that take input: whether it does (its own switch and the canvas
// groups above, CanvasGroup::InteractableOf), its state, and a sprite per state. When the
// target graphic is an image and any state sprite is set, the image's override sprite follows
// the state (none in the normal state, or for a state without a sprite).
// Scene fields: "interactable" (true when left out), "targetGraphic" (a reference),
// "highlightedSprite", "pressedSprite", "disabledSprite" (asset references).
class Selectable : public Behaviour, public PointerHandler {
  ENGINE_COMPONENT(Selectable)

 public:
  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own switch, the groups above, and active and enabled.
  bool IsInteractable() const;

  Graphic* GetTargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  const Ref<Sprite>& GetHighlightedSprite() const { return highlightedSprite_; }
  void SetHighlightedSprite(Ref<Sprite> sprite);
  const Ref<Sprite>& GetPressedSprite() const { return pressedSprite_; }
  void SetPressedSprite(Ref<Sprite> sprite);
  const Ref<Sprite>& GetDisabledSprite() const { return disabledSprite_; }
  void SetDisabledSprite(Ref<Sprite> sprite);

  SelectionState GetCurrentSelectionState() const;
  // The sprite of the current state; none in the normal state or without one for the state.
  Sprite* GetCurrentSprite() const;
  bool IsPressed() const { return pressed_; }

  unsigned HandledPointerEvents() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;
  // Puts the state sprite on the target image.
  void ApplyState();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
  Ref<Sprite> highlightedSprite_;
  Ref<Sprite> pressedSprite_;
  Ref<Sprite> disabledSprite_;
  SelectionState applied_ = SelectionState::Normal;
};

}  // namespace engine::ui
