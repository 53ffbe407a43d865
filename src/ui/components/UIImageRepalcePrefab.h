#pragma once

#include <string>

#include "core/lua/CWaitCo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/ui/Image.h"
#include "ui/components/PrefabUIContainer.h"

namespace orvessa {

// A template container that takes only a sprite from its instance and puts it on a target
// image and/or sprite renderer; the instance stays hidden, carrying the sprite. Clearing puts
// the original sprite back.
class UIImageRepalcePrefab : public PrefabUIContainer {
  ENGINE_COMPONENT(UIImageRepalcePrefab)

 public:
  // Scene fields of the same names.
  engine::Ref<engine::ui::Image> target;
  // The sprite put back on clear; taken from the targets at start when unset.
  engine::Ref<engine::Sprite> originSprite;
  engine::Ref<engine::SpriteRenderer> target3D;
  // Turn loadOnStart off at start.
  bool manualLoad = true;
  // Apply the sprite only once its texture is present.
  bool waitTexLoad = true;

  // The sprite an instance carries (none: the current instance): its sprite carrier's sprite,
  // else its enabled root image's, else its first child's image's or sprite renderer's.
  engine::Sprite* GetSpriteFromPrefab(engine::SceneObject* instance = nullptr) const;
  // Puts the sprite on both targets (whitened with resetColor); nothing for none.
  void ResetSprite(engine::Sprite* sprite);

  // Takes the instance's sprite, hides the instance, and applies the sprite (once its texture
  // is present with waitTexLoad).
  void OnPrefabInited(engine::SceneObject* instance) override;
  // Puts originSprite back on the targets, then gives the instance back.
  void ClearChildren() override;
  // Also true while a target shows originSprite or a sprite other than the instance's.
  bool IsNeedChange(const std::string& want) const override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void StopWaiting();

  // The running texture wait and the shared routine host it runs on.
  engine::RoutineHandle wattingCo_;
  engine::Ref<CWaitCo> waitHost_;
};

}  // namespace orvessa
