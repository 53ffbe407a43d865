/*
 * Turns a press or a revert request into a delayed change of sprite. Each request only schedules a
 * call by name; when it falls due, the matching sprite goes through one shared helper to the image
 * on the target. The target is settled at wake, before which an unset one makes a swap do nothing.
 */
#include "ui/components/Anim_NSwapImage.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"

namespace orvessa {

const engine::TypeInfo& Anim_NSwapImage::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NSwapImage", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_NSwapImage>(); });
    info.AddField(engine::MakeField("PressDelay", &Anim_NSwapImage::PressDelay))
        .AddField(engine::MakeField("NoramlDelay", &Anim_NSwapImage::NoramlDelay))
        .AddField(engine::MakeField("NormalSprite", &Anim_NSwapImage::NormalSprite))
        .AddField(engine::MakeField("PressSprite", &Anim_NSwapImage::PressSprite))
        .AddField(engine::MakeField("TargetTransform", &Anim_NSwapImage::TargetTransform));
    info.AddMessage("DoAnim", &Anim_NSwapImage::DoAnim);
    info.AddMessage("RevertAnim", &Anim_NSwapImage::RevertAnim);
    // The delayed calls find the swaps by these names.
    info.AddMessage("PressImage", &Anim_NSwapImage::PressImage);
    info.AddMessage("NormalImage", &Anim_NSwapImage::NormalImage);
    return info;
  }();
  return type;
}

void Anim_NSwapImage::OnWake() {
  if (!TargetTransform) TargetTransform = GetTransform();
}

// The delay is read here, so changing PressDelay later does not move a call already waiting. With
// PressDelay 0.3 and NoramlDelay 0.1, a revert asked 0.1 s after the press falls due at 0.2 s and
// the press at 0.3 s, so the pressed sprite is the one that stays.
void Anim_NSwapImage::DoAnim() {
  Invoke("PressImage", PressDelay);
}

void Anim_NSwapImage::RevertAnim() {
  Invoke("NormalImage", NoramlDelay);
}

void Anim_NSwapImage::PressImage() {
  ShowSprite(PressSprite);
}

void Anim_NSwapImage::NormalImage() {
  ShowSprite(NormalSprite);
}

// Target and image are looked up at each swap, not kept from the request, since either may have
// gone during the delay.
void Anim_NSwapImage::ShowSprite(const engine::Ref<engine::Sprite>& sprite) {
  engine::Transform* target = TargetTransform.Get();
  if (!target) return;
  if (auto* image = target->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
}

}  // namespace orvessa
