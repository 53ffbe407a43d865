#include "ui/components/DynamicTextHelper.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

using AddResult = DynamicGlyphMgr::AddResult;

const engine::TypeInfo& DynamicTextHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DynamicTextHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DynamicTextHelper>(); });
    info.AddField(engine::MakeField("label", &DynamicTextHelper::label_))
        .AddField(engine::MakeField("text", &DynamicTextHelper::text_));
    return info;
  }();
  return type;
}

DynamicGlyphMgr& DynamicTextHelper::GlyphMgr() {
  static DynamicGlyphMgr manager;
  return manager;
}

void DynamicTextHelper::OnWake() {
  if (!label_ && GetSceneObject()) {
    label_ = GetSceneObject()->GetComponent<engine::text::DistanceFieldText>();
  }
}

void DynamicTextHelper::SetText(const std::string& text) {
  text_ = text;
  Show();
}

void DynamicTextHelper::SetColor(engine::Color color) {
  if (engine::text::DistanceFieldText* label = label_.Get()) label->SetColor(color);
}

void DynamicTextHelper::Show() {
  DynamicGlyphMgr& manager = GlyphMgr();
  pulseTick_ = manager.pulseTick;
  engine::text::DistanceFieldText* label = label_.Get();
  if (!label) return;
  const DynamicGlyphMgr::FontChain& chain = manager.GetDynamicFontChain(label->GetFont());
  AddResult result = manager.AddCharacters(text_, chain);
  // A font whose glyph data was cleared gets the characters once more.
  if (result == AddResult::NeedRefrsh) result = manager.AddCharacters(text_, chain);
  label->SetText(result == AddResult::WaitFont ? std::string() : text_);
  // The clearing of a font above raised the pulse; this text already answered it.
  pulseTick_ = manager.pulseTick;
}

void DynamicTextHelper::OnLateTick() {
  if (GlyphMgr().pulseTick > pulseTick_) Show();
}

}  // namespace orvessa
