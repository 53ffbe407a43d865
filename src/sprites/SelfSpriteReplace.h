#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace orvessa {

// While its object is enabled, shows another sprite on its image and/or sprite renderer: a
// sprite from the resources folder, or the sprite of a sprite-carrier template
// (PrefabSpriteRecoder), whose instance is held, and so keeps the sprite's atlas referenced,
// exactly as long as the replacement is shown. Disabling or destroying the object puts the
// original sprite back (`originSprite`, taken from the targets on the first tick unless it is
// set in the scene) and lets the carrier go. Main thread only.
class SelfSpriteReplace : public engine::Behaviour {
  ENGINE_COMPONENT(SelfSpriteReplace)

 public:
  // Where the replacement sprite comes from.
  enum class ResoucesType : int32_t {
    // `assetPath` is a sprite in the resources folder.
    FromResouces = 0,
    // `assetPath` is the asset path of a sprite-carrier template.
    FromBundle = 1,
  };

  // Scene fields of the same names: the targets, either or both.
  engine::Ref<engine::ui::Image> target;
  engine::Ref<engine::SpriteRenderer> target3D;
  engine::Ref<engine::Sprite> originSprite;
  ResoucesType resType = ResoucesType::FromResouces;
  std::string assetPath;
  // The first tick has run.
  bool isStarted = false;
  // The carrier instance held while its sprite is shown; none otherwise.
  engine::Ref<engine::SceneObject> prefabOb;

  // Lets the held carrier go, then shows the sprite `assetPath` gives on both targets (none
  // when it gives none). A carrier without a sprite is a warning and changes no target.
  void UpdateSprite();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RevertSprite();
  void ShowSprite(engine::Sprite* sprite);
  void DropCarrier();
};

}  // namespace orvessa
