#pragma once

#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/Texture2D.h"

namespace orvessa {

// Counts the SpriteResourceHelper components that exist now, destroyed or not, however they
// were made (each holds one of these). While there is none, a search of the scenes for one
// cannot find any, so the sprite manager skips it.
class ORVESSA_INTERNAL LiveSpriteFeeds {
 public:
  static int Count() { return count_; }

  LiveSpriteFeeds() { ++count_; }
  LiveSpriteFeeds(const LiveSpriteFeeds&) { ++count_; }
  LiveSpriteFeeds& operator=(const LiveSpriteFeeds&) = default;
  ~LiveSpriteFeeds() { --count_; }

 private:
  // Engine objects live on the main thread, and so does the count.
  static inline int count_ = 0;
};

// The sprite feed of a scene that holds windows directly as root objects. It hands the sprite
// manager the loose sprites and the atlases set on it (scene fields "_textures",
// "_spritesList", "_spriteAtlasList", arrays of asset references), and the manager asks it to
// do so again whenever its loose-sprite map is empty at a sprite lookup.
//
// On wake it sets the tweening library up, feeds the manager, and makes the asset cache (on
// its own object) and the safe-area manager (on a new object "SelfSafeAreaMgr") when the
// scene has none. Each enabling adds one answer of the manager to the engine's late-bound
// atlas requests and each disabling drops one. On its first tick it switches the rig's pivot
// mover and zoom-amount holder off and shows the scene's model windows through the last
// camera tagged "UIBaseCamera". Main thread only.
class SpriteResourceHelper : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteResourceHelper)

 public:
  // The tag of the camera the scene's model windows are shown through.
  static constexpr const char* UIBaseCameraTag = "UIBaseCamera";

  std::vector<engine::Ref<engine::Texture2D>> _textures;
  std::vector<engine::Ref<engine::Sprite>> _spritesList;
  std::vector<engine::Ref<engine::SpriteAtlas>> _spriteAtlasList;

  // Empties the manager's loose sprites, loads every atlas of _spriteAtlasList by its name as
  // tag (recorded when the load completes), then adds every present sprite of _spritesList
  // under its own name. Nothing once the manager is gone.
  void RefreshData();
  // Empties _spritesList.
  void ClearAll();
  // Appends the sprite to _spritesList (the name is not used); the manager sees it at the
  // next RefreshData.
  void AddSprite(const std::string& name, engine::Sprite* value);
  const std::vector<engine::Ref<engine::Texture2D>>& GetTextures() const { return _textures; }

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  LiveSpriteFeeds _live;
};

}  // namespace orvessa
