/*
 * Keeps a layout and its background in step with world texts that change their width. Collecting
 * stores the texts and their widths in two lists; each tick measures the texts again, compares
 * with the stored widths and, on a difference, alters the spacer's width to disturb the layout.
 * The background is sized after that.
 */
#include "ui/components/TextLayoutHelper.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetric.h"

namespace orvessa {

using engine::text::DistanceFieldWorldText;

namespace {

// The width a world text asks for on one line, by the toolkit's text metric at its font size.
float WorldTextPreferredWidth(const DistanceFieldWorldText& text) {
  engine::ui::TextGenerationSettings settings;
  // The metric takes a whole font size, so 3.6 is measured as 4.
  settings.fontSize = static_cast<int>(std::lround(text.GetFontSize()));
  return engine::ui::TextMetric::PreferredWidth(text.GetText(), settings);
}

}  // namespace

const engine::TypeInfo& TextLayoutHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TextLayoutHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TextLayoutHelper>(); });
    info.AddField(engine::MakeField("fitter", &TextLayoutHelper::fitter))
        .AddField(engine::MakeField("srender", &TextLayoutHelper::srender))
        .AddField(engine::MakeField("spaceElem", &TextLayoutHelper::spaceElem))
        .AddField(engine::MakeField("scaleRate", &TextLayoutHelper::scaleRate));
    return info;
  }();
  return type;
}

void TextLayoutHelper::Collect() {
  // Without a fitter, lists from an earlier collection stay as they are and go on being watched.
  if (!fitter) return;
  if (!textCache_) textCache_.emplace();
  if (!widthCache_) widthCache_.emplace();
  textCache_->clear();
  widthCache_->clear();
  const engine::Transform* parent = fitter->GetTransform();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    auto* text = parent->GetChild(i)->GetSceneObject()->GetComponent<DistanceFieldWorldText>();
    if (!text) continue;
    // The two lists grow together: width i belongs to text i, and the tick relies on this.
    textCache_->emplace_back(text);
    widthCache_->push_back(WorldTextPreferredWidth(*text));
  }
}

void TextLayoutHelper::OnStart() {
  Collect();
  isStarted_ = true;
}

void TextLayoutHelper::OnEnable() {
  // Outside the editor the first enable is skipped because OnStart collects. Later enables pick up
  // children added or removed meanwhile, which the tick does not notice by itself.
  if (engine::Application::IsEditor() || isStarted_) Collect();
}

void TextLayoutHelper::OnTick() {
  if (!textCache_ || !widthCache_) return;
  int changed = 0;
  for (size_t i = 0; i < textCache_->size(); ++i) {
    const DistanceFieldWorldText* text = (*textCache_)[i].Get();
    // A text destroyed since the collection keeps its slot, so the indexes of the others still
    // match.
    if (!text) continue;
    const float width = WorldTextPreferredWidth(*text);
    if (width != (*widthCache_)[i]) {
      (*widthCache_)[i] = width;
      ++changed;
    }
  }
  // However many texts changed, the spacer moves once per tick.
  if (changed > 0 && spaceElem) {
    // Two widths a tenth apart, by the parity of the tenths: every change moves the spacer.
    static constexpr float kNudge[2] = {0.1f, -0.1f};
    const float width = spaceElem->GetPreferredWidth();
    const float tenths = width * 10.0f;
    // A width of 2.0 is 20 tenths, even, and becomes 2.1. The mask gives 0 or 1 for negative
    // numbers too, so the index stays inside the table.
    const auto parity = static_cast<int64_t>(tenths) & 1;
    spaceElem->SetPreferredWidth(width + kNudge[parity]);
  }
  if (srender) {
    if (const auto* rect = fitter
                               ? fitter->GetSceneObject()->GetComponent<engine::ui::RectTransform>()
                               : nullptr) {
      srender->SetSize(rect->GetRect().Size() * scaleRate);
    }
  }
}

}  // namespace orvessa
