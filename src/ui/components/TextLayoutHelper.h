#pragma once

#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/text/DistanceFieldWorldText.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"

namespace orvessa {

// Watches the preferred widths of the world texts that are direct children of `fitter`: when
// one changes it nudges the preferred width of `spaceElem` by 0.1 (up from an even tenth, down
// from an odd one), so the layout around them is rebuilt; each tick it sizes the background
// `srender` to the fitter's rectangle times `scaleRate`. The texts are collected at start and
// again whenever it is enabled after that (at every enable in the editor).
class TextLayoutHelper : public engine::Behaviour {
  ENGINE_COMPONENT(TextLayoutHelper)

 public:
  engine::Ref<engine::ui::ContentSizeFitter> fitter;
  engine::Ref<engine::SpriteRenderer> srender;
  engine::Ref<engine::ui::LayoutElement> spaceElem;
  float scaleRate = 0.1f;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnTick() override;

 private:
  void Collect();

  // Made on the first collection with a fitter; the ticks do nothing before.
  std::optional<std::vector<engine::Ref<engine::text::DistanceFieldWorldText>>> textCache_;
  std::optional<std::vector<float>> widthCache_;
  bool isStarted_ = false;
};

}  // namespace orvessa
