/*
 * Shows text on a distance-field label after getting its glyphs into the label's fonts. SetText
 * finds the label, remembers the text, asks the shared glyph manager for the characters and then
 * applies either the text or a blank. The manager's pulse count links all helpers: each compares
 * it with the count it last answered in its late tick and, when it has risen, forces its
 * remembered text through SetText again.
 */
#include "ui/components/DynamicTextHelper.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

using AddResult = DynamicGlyphMgr::AddResult;
using engine::text::DistanceFieldText;
using engine::text::DistanceFieldWorldText;

const engine::TypeInfo& DynamicTextHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DynamicTextHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DynamicTextHelper>(); });
    info.AddField(engine::MakeField("label", &DynamicTextHelper::label))
        .AddField(engine::MakeField("label2", &DynamicTextHelper::label2))
        .AddField(engine::MakeField("content", &DynamicTextHelper::content))
        .AddField(engine::MakeField("forceUpdate", &DynamicTextHelper::forceUpdate));
    return info;
  }();
  return type;
}

// Because every helper gets this same object, a pulse raised while serving one label is noticed by
// the others.
DynamicGlyphMgr& DynamicTextHelper::dynamic() {
  static DynamicGlyphMgr manager;
  return manager;
}

DynamicTextHelper::LabelRef DynamicTextHelper::FindLabel() {
  if (label2) return {nullptr, label2.Get()};
  if (label) return {label.Get(), nullptr};
  engine::SceneObject* object = GetSceneObject();
  if (auto* world = object->GetComponent<DistanceFieldWorldText>()) {
    // Stored so that later calls return at the top without searching the object's components
    // again.
    label = world;
    return {world, nullptr};
  }
  if (auto* ui = object->GetComponent<DistanceFieldText>()) {
    label2 = ui;
    return {nullptr, ui};
  }
  engine::Debug::LogError(
      "-- Not found text label: no distance-field text is set or on the "
      "object.\n" +
      object->GetName());
  return {};
}

void DynamicTextHelper::SetText(const std::string& text) {
  // Returns before `content` is changed, so a text given while there is no label is not
  // remembered.
  const LabelRef found = FindLabel();
  if (!found) return;
  content = text;
  const std::string& shown = found.world ? found.world->GetText() : found.ui->GetText();
  // Skips the glyph work for a text already on show. Fonts that changed under an unchanged text
  // need `forceUpdate` to get past this.
  if (shown == text && !forceUpdate) return;

  engine::text::FontAsset* font = found.world ? found.world->GetFont() : found.ui->GetFont();
  DynamicGlyphMgr& manager = dynamic();
  const DynamicGlyphMgr::FontChain& chain = manager.GetDynamicFontChain(font);
  if (chain.empty()) {
    const engine::Behaviour* owner = found.world ? static_cast<engine::Behaviour*>(found.world)
                                                 : static_cast<engine::Behaviour*>(found.ui);
    engine::Debug::LogError("-- Not found font in " + owner->GetName() +
                            ": the label has no font.\n" + GetSceneObject()->GetName());
    return;
  }
  const auto apply = [&found](const std::string& value) {
    if (found.world) {
      found.world->SetText(value);
    } else {
      found.ui->SetText(value);
    }
  };
  // An empty text needs no glyphs and goes straight to the label.
  if (!text.empty()) {
    // Tried at most twice, so a font that keeps being cleared cannot cause an endless loop.
    AddResult result = manager.AddCharacters(text, chain);
    if (result == AddResult::NeedRefrsh) {
      // A dynamic font was cleared; the characters go in once more, and the pulse that clearing
      // raised is this helper's own.
      result = manager.AddCharacters(text, chain);
      pulseFlag_ = manager.pulseTick;
    }
    if (result == AddResult::WaitFont) {
      // Shows a blank while `content` keeps the wanted text for the next pulse. Returning here
      // also leaves `forceUpdate` as it was, since only a text really applied clears it.
      apply(std::string());
      return;
    }
  }
  apply(text);
  forceUpdate = false;
}

void DynamicTextHelper::SetColor(engine::Color color) {
  const LabelRef found = FindLabel();
  if (found.world) found.world->SetColor(color);
  if (found.ui) found.ui->SetColor(color);
}

void DynamicTextHelper::RefreshText() {
  // Passes `content` by reference to a method that assigns to it; that self-assignment leaves a
  // std::string unchanged. Without `forceUpdate`, a label already showing the text is left alone.
  if (!content.empty()) SetText(content);
}

void DynamicTextHelper::RefreshFontMap() {
  dynamic().RefreshFontMap();
}

void DynamicTextHelper::OnLateTick() {
  const uint32_t pulse = dynamic().pulseTick;
  // With 2 answered and the pulse at 3, the text is set again and 3 is stored, so later ticks stop
  // here until the next rise. The answered count starts at 0, so a new helper also reacts to
  // pulses raised before it existed.
  if (pulseFlag_ >= pulse) return;
  forceUpdate = true;
  // SetText takes the text by reference; `content` is reassigned inside it.
  const std::string text = content;
  SetText(text);
  pulseFlag_ = pulse;
}

}  // namespace orvessa
