/*
 * Fades a whole subtree and keeps rich text colour tags out of the way meanwhile. PlayAnim may
 * first put the start alpha on the active parts; AddAnim then joins the tweens and records the
 * texts that have colour tags in listRichTexts_. OnAnim_Begin and OnAnim_Complete use those
 * records to take the tags off and put them back. SetAlphaUnder and AddAnim both walk the parts
 * through ForEachAlphaPart, so setting and fading reach the same kinds of part. The records come
 * from a shared pool and must go back to it.
 */
#include "ui/components/Anim_NFadeAll.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "ui/components/ColorTweens.h"
#include "ui/toolkit/KEGUIToolsTexts.h"

namespace orvessa {

namespace fadeall_detail {

GenericPool<RichTextRecordPtr>& ListPool() {
  // A function-local static, so the pool is created on first use. The reset assigns an empty
  // record, which also drops the reference to the label.
  static GenericPool<RichTextRecordPtr> pool(
      10, [] { return std::make_shared<RichTextRecord>(); },
      [](const RichTextRecordPtr& record) { *record = RichTextRecord{}; }, 0);
  return pool;
}

}  // namespace fadeall_detail

namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using engine::ui::Graphic;

// With its setter below, gives a material the same get and set pair that the other parts supply as
// member functions, so one visitor can handle them all.
Color MaterialColor(const Material& material) {
  return material.GetColor();
}
void SetMaterialColor(Material& material, Color color) {
  material.SetColor(color);
}

// Calls `visit(part, get, set)` for every part with an alpha under `root` but the canvas
// groups: images, texts (with `withTexts`), the other interface graphics, outline effects,
// sprite renderers and the materials of mesh renderers that have a main colour (a material
// without one has no alpha to fade).
template <class Visit>
void ForEachAlphaPart(const SceneObject& root, bool includeInactive, bool withTexts, Visit visit) {
  using engine::ui::Image;
  using engine::ui::Text;
  for (Image* image : root.GetComponentsInChildren<Image>(includeInactive)) {
    visit(*image, &Graphic::GetColor, &Graphic::SetColor);
  }
  if (withTexts) {
    for (Text* text : root.GetComponentsInChildren<Text>(includeInactive)) {
      visit(*text, &Graphic::GetColor, &Graphic::SetColor);
    }
  }
  // Images and texts have had their turn above.
  for (Graphic* graphic : root.GetComponentsInChildren<Graphic>(includeInactive)) {
    // The Graphic lookup finds images and texts again, as both are graphics. Skipping them
    // prevents a second tween on the same alpha, and also keeps texts out when withTexts is false.
    if (dynamic_cast<Image*>(graphic) || dynamic_cast<Text*>(graphic)) continue;
    visit(*graphic, &Graphic::GetColor, &Graphic::SetColor);
  }
  using engine::ui::Outline;
  for (Outline* outline : root.GetComponentsInChildren<Outline>(includeInactive)) {
    visit(*outline, &Outline::GetEffectColor, &Outline::SetEffectColor);
  }
  using engine::SpriteRenderer;
  for (SpriteRenderer* sprite : root.GetComponentsInChildren<SpriteRenderer>(includeInactive)) {
    visit(*sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor);
  }
  for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(includeInactive)) {
    // The shared material itself is visited, not a copy for this renderer, so a change of alpha
    // shows on the other renderers that use it.
    Material* material = renderer->GetSharedMaterial().Get();
    if (material && material->HasProperty("_Color")) {
      visit(*material, &MaterialColor, &SetMaterialColor);
    }
  }
}

// Puts `alpha` on every part `ForEachAlphaPart` reaches and on the canvas groups.
void SetAlphaUnder(const SceneObject& root, bool includeInactive, bool groupsOnly, bool withTexts,
                   float alpha) {
  // Groups are set whatever the flags say; groupsOnly and withTexts affect only the parts after
  // them.
  for (auto* group : root.GetComponentsInChildren<engine::ui::CanvasGroup>(includeInactive)) {
    group->SetAlpha(alpha);
  }
  if (groupsOnly) return;
  ForEachAlphaPart(root, includeInactive, withTexts, [alpha](auto& part, auto get, auto set) {
    SetPartAlpha(part, get, set, alpha);
  });
}

}  // namespace

const engine::TypeInfo& Anim_NFadeAll::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NFadeAll", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NFadeAll>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_NFadeAll::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_NFadeAll::EndValue))
        .AddField(engine::MakeField("StartByCurrentAlpha", &Anim_NFadeAll::StartByCurrentAlpha))
        .AddField(engine::MakeField("includeInactived", &Anim_NFadeAll::includeInactived))
        .AddField(engine::MakeField("excludeText", &Anim_NFadeAll::excludeText))
        .AddField(engine::MakeField("onlyUseCanvasGroup", &Anim_NFadeAll::onlyUseCanvasGroup));
    return info;
  }();
  return type;
}

void Anim_NFadeAll::PlayAnim() {
  if (StartByCurrentAlpha) {
    // Active parts only; texts too when they are excluded from the fade.
    if (engine::Transform* target = Target()) {
      // AddAnim sets no start alpha in this mode, so it has to be put on here, before the base
      // class starts the play. With StartValue 0 the active parts vanish at once, even if the
      // start is delayed. Inactive parts are not touched, so with includeInactived they fade from
      // the alpha they already have.
      SetAlphaUnder(*target->GetSceneObject(), false, onlyUseCanvasGroup, true, StartValue);
    }
  }
  Anim_NBase::PlayAnim();
}

void Anim_NFadeAll::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                            float duration, engine::tween::Ease ease) {
  const SceneObject& root = *target->GetSceneObject();
  // Groups are joined before the onlyUseCanvasGroup check, so they fade in both modes.
  JoinGroupFadesUnder(sequence, root, includeInactived, StartByCurrentAlpha, StartValue, EndValue,
                      duration, ease);
  if (onlyUseCanvasGroup) return;
  ForEachAlphaPart(root, includeInactived, !excludeText, [&](auto& part, auto get, auto set) {
    // The tween below is given only the end alpha and runs from the current one. For a fade from 0
    // to 1 the part is therefore put at 0 here first.
    if (!StartByCurrentAlpha) SetPartAlpha(part, get, set, StartValue);
    JoinAlphaTween(sequence, &part, get, set, EndValue, duration, ease);
  });
  if (!excludeText) RecordRichTexts(root);
}

void Anim_NFadeAll::RecordRichTexts(const SceneObject& root) {
  // Uses the same includeInactived lookup as the fade. A text recorded twice does no harm: once
  // the first record has swapped the text, the second no longer matches it.
  for (auto* text : root.GetComponentsInChildren<engine::ui::Text>(includeInactived)) {
    if (!text->GetSupportRichText()) continue;
    std::string stripped = KEGUIToolsTexts::RemoveRichTextColorTags(text->GetText());
    // Without colour tags there is nothing to swap, so no record is taken from the pool. This also
    // holds for a text still stripped by an earlier fade-out, whose old record stays in the list.
    if (stripped == text->GetText()) continue;
    fadeall_detail::RichTextRecordPtr record = fadeall_detail::ListPool().Get();
    record->text = text;
    record->original = text->GetText();
    record->stripped = std::move(stripped);
    listRichTexts_.push_back(std::move(record));
  }
}

bool Anim_NFadeAll::StripsTags() const {
  // True for 0 to 1 (fade-in to full) and for 1 to 0 or 0.5 to 0.2 (fade-out); false for 0 to 0.5,
  // which rises but stops short of 1. It looks at the two fields, not at the alpha the parts
  // really have.
  return (EndValue == 1.0f && StartValue < 1.0f) || StartValue > EndValue;
}

bool Anim_NFadeAll::RestoresTags() const {
  // The fade-in half of StripsTags, so tags are put back only by a play that also takes them off.
  // The comparison with 1 is exact: an EndValue of 0.99 restores nothing.
  return EndValue == 1.0f && StartValue < 1.0f;
}

void Anim_NFadeAll::OnAnim_Begin() {
  if (StripsTags()) {
    // A label whose text changed since it was recorded keeps its new text.
    for (const auto& record : listRichTexts_) {
      engine::ui::Text* text = record->text.Get();
      if (text && text->GetText() == record->original) text->SetText(record->stripped);
    }
  }
  Anim_NBase::OnAnim_Begin();
}

void Anim_NFadeAll::OnAnim_Complete() {
  // After a fade-out the records are kept, so a later fade-in by this component can still bring
  // the tags back.
  if (RestoresTags()) {
    for (const auto& record : listRichTexts_) {
      engine::ui::Text* text = record->text.Get();
      // Restores only a label that still shows the stripped text; one given new words during the
      // fade keeps them.
      if (text && text->GetText() == record->stripped) text->SetText(record->original);
    }
    // Restored records have served their play.
    ReturnRecords();
  }
  Anim_NBase::OnAnim_Complete();
}

void Anim_NFadeAll::OnDestroy() {
  // Hands back records that no fade-in has restored, such as those left by a fade-out.
  ReturnRecords();
  Anim_NBase::OnDestroy();
}

void Anim_NFadeAll::ReturnRecords() {
  // Taken out first: the pool's reset must not run on a record this list still reads.
  std::vector<fadeall_detail::RichTextRecordPtr> records;
  // The swap leaves the member list empty, so a second call, for example on destroy after a
  // completed fade-in, returns nothing twice.
  records.swap(listRichTexts_);
  for (const auto& record : records) fadeall_detail::ListPool().Put(record);
}

void Anim_NFadeAll::ResetValue(bool isEnd) {
  engine::Transform* target = TargetForReset();
  if (!target) return;
  // Follows the same inactive, group and text switches as the fade, unlike the preset in PlayAnim.
  // Only alpha changes; stripped tags are not put back here.
  SetAlphaUnder(*target->GetSceneObject(), includeInactived, onlyUseCanvasGroup, !excludeText,
                isEnd ? EndValue : StartValue);
}

}  // namespace orvessa
