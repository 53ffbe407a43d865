#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "sprites/SelfSpriteStyleDefine.h"

namespace orvessa {

// Shows one style of its style table on its image and/or sprite renderer: the style named
// `current`, the first style when no name matches, or the style at `defulatId` while no name
// is selected. The sprite is put on the targets from the first tick on, again at every
// enabling and at every ChangeStyle, and only when it differs from the one shown. Scene
// fields "define", "target", "target3D" (references), "current", "defulatId".
class SelfSpriteStyleModifier : public engine::Behaviour {
  ENGINE_COMPONENT(SelfSpriteStyleModifier)

 public:
  engine::Ref<SelfSpriteStyleDefine> define;
  engine::Ref<engine::ui::Image> target;
  engine::Ref<engine::SpriteRenderer> target3D;
  // The selected style name; empty selects defulatId.
  std::string current;
  // The style position used while no name is selected; a position outside the table changes
  // nothing (with a log line).
  int32_t defulatId = 0;
  // The first tick has run.
  bool isStarted = false;

  // Selects the style and shows it.
  void ChangeStyle(const std::string& newStyle);

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void UpdateSprite();
};

}  // namespace orvessa
