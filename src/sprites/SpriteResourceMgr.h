#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/routine/Routine.h"
#include "resources/cache/GenericPool.h"
#include "sprites/LoadedAtlasInfo.h"
#include "sprites/OnAtlasTagDelegate.h"
#include "sprites/RecordedSpriteIndex.h"
#include "sprites/SpriteAtlasList.h"

namespace engine::ui {
class Image;
}

namespace orvessa {

class AssetFileLoader;
class UILuaOutlet;

namespace sprites_detail {

// The name without every "(Clone)" it carries at its end: sprites copied out of an atlas
// carry it, and names derived from sprite objects are compared without it.
std::string StripClone(std::string name);

}  // namespace sprites_detail

// The sprite and atlas manager, a component on its own kept object "SpriteResourceMgr".
// It reads the sprite index "aspritedict.txt" (which atlas holds which sprite name, and each
// sprite's size) and turns sprite names into sprites: loose sprites by name (sprite sheets,
// sprites of atlases loaded with hold or during the start-up preload, sprites added by hand),
// then the per-atlas tables of the recorded atlases. Atlases load by tag on the engine's
// late-bound atlas request, on the first reference on a tag, or in the start-up preload; the
// per-tag callbacks run in the late tick, which also unloads, every 10 s of game time, the
// atlases whose reference count has stood at 0 or below for 10 s of real time.
//
// Sprites, atlases and textures are held by engine::Ref, so an unloaded sprite reads as none
// for whoever still holds it. Tags and sheet names become asset paths: a name holding a path
// separator, "..", NUL or a control character is refused with a log line. Main thread only.
class SpriteResourceMgr : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteResourceMgr)

 public:
  using AtlasCallback = std::function<void(engine::SpriteAtlas* atlas)>;

  // The name a sprite copied out of an atlas carries after its own.
  static constexpr const char* ClonePostfix = "(Clone)";
  // The sprites that become DefaultSprite and WattingSprite when added under these names.
  static constexpr const char* DefaultResName = "res_unkown";
  static constexpr const char* WattingResName = "res_watting";
  // Both the period of the unload pass (scaled seconds) and the idle time (real seconds)
  // after which a record is unloaded.
  static constexpr float UnloadUnusedAtlasTime = 10.0f;
  // A missing sprite name is reported to the script log (game configuration
  // "Sprite_NotFoundLog").
  static inline bool NotFoundLog = false;

  SpriteResourceMgr();

  // The manager, made on the first call on a new object "SpriteResourceMgr" that survives
  // scene loads and is never saved nor swept with unused assets. Once the manager has been
  // destroyed no new one is made and this gives null; null also while no player runs.
  static SpriteResourceMgr* GetInstance();
  static SpriteResourceMgr* Instance() { return GetInstance(); }

  // Set from the engine's quit notice on; the template pool takes nothing back after it, and
  // a first reference starts no load.
  ORVESSA_PROPERTY bool IsQuitting() const { return _quitting; }

  // --- the index ---

  // On: reads the index, then answers the engine's late-bound atlas requests (once more per
  // call). Off: drops one such answer.
  void EnableSpriteAtlasRequest(bool enabled);
  // Reads the index again; a missing or unreadable index changes nothing. Loaded atlases
  // are kept.
  void ReloadDict();
  // "" when the name is not indexed.
  std::string GetAtlasTag(const std::string& spriteName) const;
  // The position of the name's atlas in the index; -1 when not indexed.
  int GetAtlasTagId(const std::string& spriteName) const;
  // The sheet name of the name's atlas; "" when not indexed.
  std::string GetSingleSpriteTag(const std::string& spriteName) const;
  bool IsInfoExisted(const std::string& spriteName) const;
  bool IsInfoExistedByTag(const std::string& atag) const;
  // (width, height) from the packed size; (100, 100) when the name has no size.
  engine::Vector2 GetSpriteSize(const std::string& spriteName) const;
  // "aspritedict.txt" at run time, its place in the project tree otherwise.
  static std::string GetSpriteAtlasDataPath(bool isRuntime);

  // --- atlas loads ---

  // Loads the atlas of the tag: at once from the preloaded or recorded atlas, else from
  // "atlas/{tag}.spriteatlas" (held loads at once, others queued; before the asset cache is
  // ready only "Launcher" and "Login" load at once, other tags wait frame by frame). The
  // callback gets the atlas on success only. `isSystemCall` only shows in the profiler note.
  void LoadAtals(const std::string& tag, const AtlasCallback& callback, bool hold,
                 bool isSystemCall);
  // Marks the tag as being preloaded and loads "atlas/{tag}.spriteatlas" at once: through
  // the asset cache when interface resources go through it (AppDefine.UseUIRes), else through
  // the resource module's atlas load. A loaded atlas is named after the tag and kept for the
  // process; a failed load leaves the tag without atlas.
  void PreloadAtlasAssetBundles(const std::string& atag);
  // The preload is over: no tag counts as being preloaded any more.
  void ClearPreloadFlags();
  bool IsAtlasPreloaded(const std::string& tag) const;
  // The record of the name's atlas holds an atlas.
  bool IsAtlasLoaded(const std::string& spriteName) const;
  bool IsAtlasLoadedByTag(const std::string& atag) const;
  bool IsAtlasExisted(const std::string& atag) const { return IsAtlasLoadedByTag(atag); }
  // The record under the atlas's own tag holds this very atlas.
  bool IsEquAtlas(const engine::SpriteAtlas* atlas) const;
  // The tag of the record owning the texture; "" when none does.
  std::string GetTag(const engine::Texture2D* texture) const;
  bool FindAtlasByTex(const engine::Texture2D* texture) const;
  // Writes whether the texture is known, with every known texture, to the console.
  void CheckAtlasByTex(const engine::Texture2D* texture) const;
  // Records a loaded atlas and queues its tag for the late tick's callbacks.
  void UpdateContainer(const std::string& atag, engine::SpriteAtlas* atlas);
  // Per-tag callbacks run in the late tick after the tag was recorded; they stay until removed.
  void AddOnAtlasLoaded(const std::string& atag, const OnAtlasTagDelegate::Callback& action);
  void RemoveOnAtlasLoaded(const std::string& atag, const OnAtlasTagDelegate::Callback& action);
  // Raised after every unload.
  ORVESSA_PROPERTY OnAtlasTagDelegate& OnAtlasUnloaded() { return _onAtlasUnloaded; }

  // --- sprites ---

  // Loose sprite, else the per-atlas table of the name's atlas, else the default sprite (with
  // `useDefault`) or none. While there are no loose sprites, a SpriteResourceHelper in the
  // scene first refills them ("SpriteResourceHelper Rerfreshed." on the console), which
  // loads its atlases; the lookup itself never starts a load. None for an empty name.
  engine::Sprite* GetSprite(const std::string& name, bool useDefault) const;
  // From the tag's table; else the default sprite (with `useDefault`) or none.
  engine::Sprite* GetSprite(const std::string& tag, const std::string& spriteName,
                            bool useDefault) const;
  // Sets the image's sprite by name, looking in the window's outlets when the atlas is not
  // recorded. Never starts a load.
  void BindSprite(engine::ui::Image* image, const std::string& spriteName) const;
  // Every outlet (inactive ones included) under the nearest canvas of the image's object or
  // its ancestors; none when there is no image or no canvas (an empty list is a canvas
  // without outlets).
  static std::optional<std::vector<UILuaOutlet*>> GetLuaOutletArray(const engine::ui::Image* image);
  // Puts the sprite among the loose sprites unless the name is there already; either way a
  // sprite added as "res_unkown" or "res_watting" becomes DefaultSprite or WattingSprite.
  void AddSprite(const std::string& name, engine::Sprite* value);
  void ClearMap();
  // Empties the loose sprites, the preloading tags and the preloaded atlases (the preloaded
  // tags stay).
  void ClearAll();
  int GetSpritesCount() const;
  // A default sprite is known.
  bool Inited() const { return static_cast<bool>(_defaultSprite); }
  ORVESSA_PROPERTY engine::Sprite* DefaultSprite() const { return _defaultSprite.Get(); }
  ORVESSA_PROPERTY engine::Sprite* WattingSprite() const { return _wattingSprite.Get(); }
  // Drops those names from the loose sprites.
  void UnloadSprite(const std::vector<std::string>& names);
  // Loads the sprite-sheet bundle "atlas/{tag}.png" at once; with `hold` every sprite of the
  // bundle joins the loose sprites under its own name (a name already there keeps its
  // sprite). A missing bundle writes "Not found texture2d:{tag}.". Nothing for an empty tag.
  void LoadSpriteSheet(const std::string& tag, bool hold);
  // A texture loaded at once; its loader goes to `loader` (the caller releases it). None
  // after an error line on failure.
  static engine::Texture2D* LoadTextureSync(const std::string& path,
                                            std::shared_ptr<AssetFileLoader>& loader);

  // --- references (atlases in use stay, idle ones leave) ---

  // One reference more / less on the tag. The first reference on a tag without a record
  // starts its load; a count at 0 or below stamps the record as idle.
  void RefTag(const std::string& tag, const engine::SceneObject* obj);
  void UnrefTag(const std::string& tag, const engine::SceneObject* obj);
  // Per tag, in order, in the container's name; refused in atlas mode 2.
  void RefContainer(const std::vector<std::string>& tags, const engine::Component* container);
  void UnrefContainer(const std::vector<std::string>& tags, const engine::Component* container);
  // Replace the window-name sets; nothing for a missing list.
  void SetAtlasRefOnDisable(const std::optional<std::vector<std::string>>& uilist);
  bool IsAtlasRefOnDisable(const std::string& uiname) const;
  void SetAtlasRefExclude(const std::optional<std::vector<std::string>>& uilist);
  bool IsAtlasRefExclude(const std::string& uiname) const;
  // The record of the tag (count, stamp, loading flag, atlas); none without one.
  std::shared_ptr<LoadedAtlasInfo> GetAtlasInfo(const std::string& tag) const;

  // --- diagnostics ---

  // Console warnings on the name's atlas and the manager's table sizes.
  void DebugInfo(const std::string& spriteName) const;
  std::string GetDebugInfo() const { return std::string(); }

  // Forgets the manager and that one was destroyed (tests share one process).
  static void ResetStatics();

 protected:
  void OnLateTick() override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  using SpriteTable = std::shared_ptr<std::unordered_map<std::string, engine::Ref<engine::Sprite>>>;
  using InfoPtr = std::shared_ptr<LoadedAtlasInfo>;
  // A load started for a record: completes nothing once the record was pooled.
  struct RecordGuard {
    InfoPtr record;
    uint32_t generation = 0;
    bool Current() const { return record && record->Generation() == generation; }
  };

  void OnRequestSpriteAtlas(const std::string& tag, const AtlasCallback& callback);
  void StartLoad(const std::string& tag, const AtlasCallback& callback, bool hold,
                 const std::optional<RecordGuard>& guard);
  void LoadFromCache(const std::string& path, const std::string& tag, const AtlasCallback& callback,
                     bool hold, const std::optional<RecordGuard>& guard);
  engine::Routine DelayLoadAtlas(std::string path, std::string tag, AtlasCallback callback,
                                 bool hold, std::optional<RecordGuard> guard);
  void OnLoadFinished(const std::string& tag, const AtlasCallback& callback, bool hold,
                      const std::optional<RecordGuard>& guard, bool isOk, engine::Object* loaded);
  void NewAtlasInfo(engine::SpriteAtlas* atlas, const std::string& tag);
  std::vector<engine::Ref<engine::Texture2D>> SetupAtlasContents(
      const SpriteAtlasList::AtlasInfo& entry, const std::string& tag, engine::SpriteAtlas* atlas,
      LoadedAtlasInfo& record);
  void KeepPreloadedAtlas(const std::string& atag, engine::Object* loaded);
  void ChangeRef(const std::string& tag, int value, const engine::SceneObject* obj);
  InfoPtr LoadAtlasInfo(const std::string& tag);
  void StartRecordLoad(const InfoPtr& record);
  void UnloadUnusedAtlas();
  void UnloadAtlasInfo(InfoPtr& record);
  void RunAtlasLoadedCallbacks();
  // Rebuilds the name -> sprite shortcut of the recorded atlases from their tables.
  void RebuildRecordedNames();
  void AddRecordedNames(const std::string& tag, const SpriteTable& table);
  // Lets a SpriteResourceHelper of the loaded scenes refill the loose sprites.
  void RefillFromSceneHelper() const;

  std::unordered_map<std::string, engine::Ref<engine::Sprite>> _spritesMap;
  engine::Ref<engine::Sprite> _defaultSprite;
  engine::Ref<engine::Sprite> _wattingSprite;
  std::unordered_map<std::string, engine::Ref<engine::SpriteAtlas>> _preloadAtlasMap;
  std::unordered_set<std::string> _preloadAtlasTag;
  std::unordered_set<std::string> _preloadingSet;
  // Records in the order they were stored (the unload pass walks them so).
  std::unordered_map<std::string, InfoPtr> _tagToInfo;
  std::vector<std::string> _tagOrder;
  std::unordered_map<std::string, SpriteTable> _tagToSprites;
  // Every sprite of a recorded table under its name, when the index gives the name to that
  // table's atlas: the answer of the per-tag lookup in one hashed read.
  RecordedSpriteIndex _recordedByName;
  std::unordered_map<int32_t, InfoPtr> _textureToInfo;
  GenericPool<InfoPtr> _atlasInfoPool;
  GenericPool<SpriteTable> _spriteDictPool;
  std::unordered_map<std::string, int> _spriteNameToTagId;
  std::unordered_map<std::string, int> _spriteNameToSize;
  std::unordered_map<std::string, int> _tagDict;
  std::vector<SpriteAtlasList::AtlasInfo> _configInfo;
  bool _indexRead = false;
  std::unordered_map<std::string, OnAtlasTagDelegate> _atlasLoadedAct;
  std::deque<std::string> _atlasLoadedQueue;
  bool _atlasWasLoadedThisFrame = false;
  OnAtlasTagDelegate _onAtlasUnloaded;
  float _unloadUnusedAtlasTick = 0.0f;
  std::optional<std::unordered_set<std::string>> _atlasRefOnDisableSet;
  std::optional<std::unordered_set<std::string>> _atlasRefIgnoreSet;
  std::vector<int> _requestSubscriptions;
  std::vector<InfoPtr> _unloadCandidates;
  bool _quitting = false;
  mutable bool _refillingFromHelper = false;

  static inline engine::Ref<SpriteResourceMgr> _instance;
  static inline bool _destroyed = false;
};

}  // namespace orvessa
