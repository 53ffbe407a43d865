#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"

namespace orvessa {

// The sprite and atlas manager, a component on its own kept object "SpriteResourceMgr".
// It holds the loose sprites by name (sprite sheets, sprites added by hand), the atlases the
// start-up preload loaded for the whole process, and the tags that preload is working on.
// Main thread only.
class SpriteResourceMgr : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteResourceMgr)

 public:
  // The name a sprite copied out of an atlas carries after its own.
  static constexpr const char* ClonePostfix = "(Clone)";
  // The sprites that become DefaultSprite and WattingSprite when added under these names.
  static constexpr const char* DefaultResName = "res_unkown";
  static constexpr const char* WattingResName = "res_watting";

  // The manager, made on the first call on a new object "SpriteResourceMgr" that survives
  // scene loads and is never saved nor swept with unused assets. Once the manager has been
  // destroyed no new one is made and this gives null; null also while no player runs.
  static SpriteResourceMgr* GetInstance();
  static SpriteResourceMgr* Instance() { return GetInstance(); }

  // Set from the engine's quit notice on; the template pool takes nothing back after it.
  bool IsQuitting() const { return _quitting; }

  // Marks the tag as being preloaded and loads "atlas/{tag}.spriteatlas" at once: through
  // the asset cache when interface resources go through it (AppDefine.UseUIRes), else through
  // the resource module's atlas load. A loaded atlas is named after the tag and kept for the
  // process; a failed load leaves the tag without atlas.
  void PreloadAtlasAssetBundles(const std::string& atag);
  // The preload is over: no tag counts as being preloaded any more.
  void ClearPreloadFlags();

  // Loads the sprite-sheet bundle "atlas/{tag}.png" at once; with `hold` every sprite of the
  // bundle joins the loose sprites under its own name (a name already there keeps its
  // sprite). A missing bundle writes "Not found texture2d:{tag}.". Nothing for an empty tag.
  void LoadSpriteSheet(const std::string& tag, bool hold);

  // Puts the sprite among the loose sprites unless the name is there already; either way a
  // sprite added as "res_unkown" or "res_watting" becomes DefaultSprite or WattingSprite.
  void AddSprite(const std::string& name, engine::Sprite* value);
  int GetSpritesCount() const;
  engine::Sprite* DefaultSprite() const { return _defaultSprite.Get(); }
  engine::Sprite* WattingSprite() const { return _wattingSprite.Get(); }

  // Forgets the manager and that one was destroyed (tests share one process).
  static void ResetStatics();

 protected:
  void OnQuit() override;
  void OnDestroy() override;

 private:
  // Keeps a preloaded atlas under its tag, renamed after it.
  void KeepPreloadedAtlas(const std::string& atag, engine::Object* loaded);

  std::unordered_map<std::string, engine::Ref<engine::Sprite>> _spritesMap;
  engine::Ref<engine::Sprite> _defaultSprite;
  engine::Ref<engine::Sprite> _wattingSprite;
  std::unordered_map<std::string, engine::Ref<engine::SpriteAtlas>> _preloadAtlasMap;
  std::unordered_set<std::string> _preloadingSet;
  bool _quitting = false;

  static inline engine::Ref<SpriteResourceMgr> _instance;
  static inline bool _destroyed = false;
};

}  // namespace orvessa
