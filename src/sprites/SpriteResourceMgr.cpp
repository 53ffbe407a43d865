/*
 * Serves sprites by name, from a map of loose sprites or from atlases that are loaded on demand
 * and counted by reference. ReloadDict reads the index that assigns sprite names to atlas tags,
 * and only tags it lists are recorded. Direct loads and first references both pass through
 * StartLoad and end in OnLoadFinished, which records the contents and queues the tag for its
 * callbacks. OnLateTick runs the callbacks and periodically unloads atlases that have gone
 * unreferenced. The maps by tag, sprite name and texture describe the same records and must change
 * together.
 */
#include "sprites/SpriteResourceMgr.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/PersistentHost.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/FindObjects.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/AtlasRequests.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/SafeAssetName.h"
#include "sprites/SpriteResourceHelper.h"
#include "ui/window/UILuaOutlet.h"

namespace orvessa {

namespace {

constexpr const char* kIndexPath = "aspritedict.txt";
constexpr int kPoolSize = 10;

std::string AtlasPath(const std::string& tag) {
  return Format("atlas/{0}.spriteatlas", tag);
}

// These two are loaded from the cache even while it is not yet inited; other tags wait in
// DelayLoadAtlas.
bool IsLaunchAtlas(const std::string& tag) {
  return tag == "Launcher" || tag == "Login";
}

// True while the bit of value 2 is clear: a ProfilerLog of 0 or 1 gives true, 2 or 3 gives false.
bool ProfilerNotes() {
  return (AppDefine::ProfilerLog & 2) == 0;
}

// Removes the postfix wherever it stands: with a postfix P, "aPbP" becomes "ab". Each search
// starts from the front again, so a postfix formed by joining the two sides of a cut goes too.
std::string WithoutAnyClone(std::string name) {
  const std::string postfix = SpriteResourceMgr::ClonePostfix;
  for (size_t at = name.find(postfix); at != std::string::npos; at = name.find(postfix)) {
    name.erase(at, postfix.size());
  }
  return name;
}

}  // namespace

namespace sprites_detail {

// Removes the postfix only at the end, as often as it is repeated there: with a postfix P, "aPbPP"
// becomes "aPb".
std::string StripClone(std::string name) {
  const std::string postfix = SpriteResourceMgr::ClonePostfix;
  while (name.size() >= postfix.size() && name.ends_with(postfix)) {
    name.resize(name.size() - postfix.size());
  }
  return name;
}

}  // namespace sprites_detail

const engine::TypeInfo& SpriteResourceMgr::StaticType() {
  static const engine::TypeInfo type("SpriteResourceMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SpriteResourceMgr>(); });
  return type;
}

// Records and sprite tables are pooled and reused, so a pointer to a record does not prove which
// tag it serves. Pending loads therefore hold a RecordGuard, which pairs the record with its
// generation.
SpriteResourceMgr::SpriteResourceMgr()
    : _atlasInfoPool(
          kPoolSize, [] { return std::make_shared<LoadedAtlasInfo>(); },
          [](const InfoPtr& record) { record->Reset(); }, 0),
      _spriteDictPool(
          kPoolSize,
          [] {
            return std::make_shared<std::unordered_map<std::string, engine::Ref<engine::Sprite>>>();
          },
          [](const SpriteTable& table) { table->clear(); }, 0) {
  _unloadCandidates.reserve(kPoolSize);
  _tagOrder.reserve(kPoolSize);
}

// Makes the manager on first use. Once that manager has been destroyed this returns null and makes
// no other, until ResetStatics clears the mark.
SpriteResourceMgr* SpriteResourceMgr::GetInstance() {
  if (!_instance && !_destroyed) {
    SpriteResourceMgr* manager = CreatePersistentHost<SpriteResourceMgr>("SpriteResourceMgr");
    if (manager) {
      manager->GetSceneObject()->SetHideFlags(engine::HideFlags::NeverSaved);
      _instance = engine::Ref<SpriteResourceMgr>(manager);
    }
  }
  return _instance.Get();
}

void SpriteResourceMgr::ResetStatics() {
  _instance = {};
  _destroyed = false;
  NotFoundLog = false;
}

// From now on LoadAtlasInfo gives out detached records and ChangeRef retries no failed load, so
// late references during shutdown start no loads.
void SpriteResourceMgr::OnQuit() {
  _quitting = true;
}

void SpriteResourceMgr::OnDestroy() {
  // The engine would otherwise keep calling the subscribed functions.
  for (int id : _requestSubscriptions) engine::AtlasRequests::Unsubscribe(id);
  _requestSubscriptions.clear();
  _tagToSprites.clear();
  _recordedByName.Clear();
  _textureToInfo.clear();
  _tagToInfo.clear();
  _tagOrder.clear();
  // Only the end of the current instance bars a new one; destroying a surplus component does not.
  if (_instance.Get() == this) _destroyed = true;
  // The pools go last, after the maps have let go of their records and tables.
  _atlasInfoPool.Destroy();
  _spriteDictPool.Destroy();
}

// --- the index ---

void SpriteResourceMgr::EnableSpriteAtlasRequest(bool enabled) {
  // Subscriptions stack: two enablings and one disabling leave one in place. Each enabling also
  // reads the index again, so the answers start from the current file.
  if (enabled) {
    ReloadDict();
    engine::Ref<SpriteResourceMgr> self(this);
    _requestSubscriptions.push_back(engine::AtlasRequests::Subscribe(
        [self](const std::string& tag, const engine::AtlasRequests::AtlasCallback& callback) {
          if (self) self->OnRequestSpriteAtlas(tag, callback);
        }));
    return;
  }
  // A disabling without an enabling before it does nothing.
  if (_requestSubscriptions.empty()) return;
  engine::AtlasRequests::Unsubscribe(_requestSubscriptions.back());
  _requestSubscriptions.pop_back();
}

void SpriteResourceMgr::OnRequestSpriteAtlas(const std::string& tag,
                                             const AtlasCallback& callback) {
  // Not held, so the sprites do not enter the loose map unless the tag is being preloaded; the
  // last argument only changes the profiler note.
  LoadAtals(tag, callback, false, true);
}

void SpriteResourceMgr::ReloadDict() {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    // Like a missing index: nothing changes, and names count as not indexed.
    Log::Info("SpriteResourceMgr: no asset cache to read {0} from", kIndexPath);
    return;
  }
  engine::Object* loaded = cache->LoadObj(kIndexPath);
  // As with a missing cache, the index read before stays in use.
  if (!loaded) return;
  auto* text = dynamic_cast<engine::TextAsset*>(loaded);
  SpriteAtlasList list;
  std::string error;
  const bool parsed = text && SpriteAtlasList::Parse(text->GetText(), list, error);
  // The text is parsed into its own list first, so the asset can be given back here on success and
  // on failure alike.
  cache->UnloadObj(kIndexPath);
  if (!parsed) {
    engine::Debug::LogError(Format("SpriteResourceMgr: {0} cannot be read ({1}); kept the index",
                                   kIndexPath, text ? error : "not a text asset"));
    return;
  }
  // Nothing is cleared before the new text has parsed; a broken file leaves the old index working.
  _configInfo.clear();
  _spriteNameToTagId.clear();
  _spriteNameToSize.clear();
  _tagDict.clear();
  for (size_t p = 0; p < list.Atlases.size(); ++p) {
    SpriteAtlasList::AtlasInfo& entry = list.Atlases[p];
    // The position doubles as the index into _configInfo, so entries must not be removed or
    // reordered after this.
    entry.AtlasID = static_cast<int32_t>(p);
    const int position = static_cast<int>(p);
    // A tag listed twice would give two entries one asset path; the first one stays.
    if (auto [it, added] = _tagDict.emplace(entry.AtlasTag, position); !added) {
      engine::Debug::LogWarning(Format(
          "SpriteResourceMgr: the atlas tag '{0}' is listed twice in {1}; entry {2} is ignored",
          entry.AtlasTag, kIndexPath, position));
      // Without names the repeated entry indexes no sprite, yet it keeps its place so that later
      // positions still match.
      entry.SpriteNames.clear();
    }
    for (size_t i = 0; i < entry.SpriteNames.size(); ++i) {
      const std::string& name = entry.SpriteNames[i];
      // The first atlas that lists a name owns it. If A and B both list "icon" and A comes first,
      // "icon" belongs to A and B's size for it is skipped as well.
      auto [it, added] = _spriteNameToTagId.emplace(name, position);
      if (!added) {
        engine::Debug::LogWarning(Format("sprite:{0} atlasID:{1} same atlasID:{2}", name,
                                         entry.AtlasTag,
                                         list.Atlases[static_cast<size_t>(it->second)].AtlasTag));
        continue;
      }
      // The size list may be shorter; a name without a size gets the default of GetSpriteSize.
      if (i < entry.SpriteSizes.size()) _spriteNameToSize[name] = entry.SpriteSizes[i];
    }
    entry.SpriteSizes.clear();
    entry.SpriteSizes.shrink_to_fit();
  }
  // Moved only after the loop, which still reads earlier entries for its warning.
  _configInfo = std::move(list.Atlases);
  _indexRead = true;
  // Atlases recorded earlier stay, but the new index may give their names to other tags.
  RebuildRecordedNames();
}

// Adds just the names that the index assigns to this tag. A sprite that also lies in another
// atlas's table is left out here, so a lookup by name alone gives the owner's sprite and does not
// depend on which atlas loaded last.
void SpriteResourceMgr::AddRecordedNames(const std::string& tag, const SpriteTable& table) {
  auto position = _tagDict.find(tag);
  if (position == _tagDict.end()) return;
  for (const auto& [name, sprite] : *table) {
    auto id = _spriteNameToTagId.find(name);
    if (id != _spriteNameToTagId.end() && id->second == position->second) {
      _recordedByName.Assign(name, sprite);
    }
  }
}

void SpriteResourceMgr::RebuildRecordedNames() {
  _recordedByName.Clear();
  // The order of the map does not matter, since each name is accepted from one tag only.
  for (const auto& [tag, table] : _tagToSprites) AddRecordedNames(tag, table);
}

std::string SpriteResourceMgr::GetAtlasTag(const std::string& spriteName) const {
  const int id = GetAtlasTagId(spriteName);
  return id < 0 ? std::string() : _configInfo[static_cast<size_t>(id)].AtlasTag;
}

// Gives a position in _configInfo, or -1 for a name that is not indexed; callers must test for the
// negative value before indexing.
int SpriteResourceMgr::GetAtlasTagId(const std::string& spriteName) const {
  auto found = _spriteNameToTagId.find(spriteName);
  return found == _spriteNameToTagId.end() ? -1 : found->second;
}

// Empty both for an unknown sprite and for one whose atlas entry names no sheet.
std::string SpriteResourceMgr::GetSingleSpriteTag(const std::string& spriteName) const {
  const int id = GetAtlasTagId(spriteName);
  return id < 0 ? std::string() : _configInfo[static_cast<size_t>(id)].SheetName;
}

bool SpriteResourceMgr::IsInfoExisted(const std::string& spriteName) const {
  return _spriteNameToTagId.count(spriteName) > 0;
}

bool SpriteResourceMgr::IsInfoExistedByTag(const std::string& atag) const {
  return _tagDict.count(atag) > 0;
}

// Unpacks width * 10000 + height: 12800720 gives 1280 by 720. A height of 10000 or more would
// spill into the width. A name without a recorded size gives 100 by 100.
engine::Vector2 SpriteResourceMgr::GetSpriteSize(const std::string& spriteName) const {
  auto found = _spriteNameToSize.find(spriteName);
  if (found == _spriteNameToSize.end()) return engine::Vector2(100.0f, 100.0f);
  // Whole pixels: the width is the integer part of size / 10000.
  const int width = found->second / 10000;
  const int height = found->second % 10000;
  return engine::Vector2(static_cast<float>(width), static_cast<float>(height));
}

std::string SpriteResourceMgr::GetSpriteAtlasDataPath(bool isRuntime) {
  return isRuntime ? kIndexPath : std::string("BundleResources/") + kIndexPath;
}

// --- atlas loads ---

void SpriteResourceMgr::LoadAtals(const std::string& tag, const AtlasCallback& callback, bool hold,
                                  bool isSystemCall) {
  // A direct load carries no guard and changes no reference count; loads started by references go
  // through StartRecordLoad.
  if (tag.empty()) return;
  if (ProfilerNotes()) {
    KEGUITools::UpdateProfiler(
        2, "Atlas Load 1# " + tag + " isSystemCall:" + (isSystemCall ? "True" : "False"));
  }
  StartLoad(tag, callback, hold, std::nullopt);
}

// Tries the preloaded atlases, then the recorded ones, and only then starts a real load. In the
// first two cases OnLoadFinished, and with it the callback, runs before this returns, so callers
// must have their state ready beforehand.
void SpriteResourceMgr::StartLoad(const std::string& tag, const AtlasCallback& callback, bool hold,
                                  const std::optional<RecordGuard>& guard) {
  if (auto preloaded = _preloadAtlasMap.find(tag);
      preloaded != _preloadAtlasMap.end() && preloaded->second) {
    OnLoadFinished(tag, callback, hold, guard, true, preloaded->second.Get());
    return;
  }
  if (auto record = _tagToInfo.find(tag); record != _tagToInfo.end() && record->second->Atlas) {
    OnLoadFinished(tag, callback, hold, guard, true, record->second->Atlas.Get());
    return;
  }
  // The tag becomes part of a path below, so it is checked before that path is built.
  if (!IsSafeAssetName(tag, "SpriteResourceMgr.LoadAtals")) {
    // No load will finish for this record, so the mark is cleared here; otherwise later references
    // would take it for still loading.
    if (guard && guard->Current()) guard->record->Loading = false;
    return;
  }
  const std::string path = AtlasPath(tag);
  if (AppDefine::UseUIRes) {
    ResourceMgr* cache = ResourceMgr::Instance();
    // The cache may not be ready this early; the routine in the other branch repeats the test each
    // frame.
    if ((cache && cache->IsInited()) || IsLaunchAtlas(tag)) {
      LoadFromCache(path, tag, callback, hold, guard);
    } else {
      StartRoutine(DelayLoadAtlas(path, tag, callback, hold, guard));
    }
  } else {
    engine::Ref<SpriteResourceMgr> self(this);
    // The tag, callback and guard are captured by copy because the load can finish after the
    // caller's arguments are gone. The reference to the manager is tested for the same reason.
    auto completion = [self, tag, callback, hold, guard](bool isOk, engine::Object* asset) {
      if (self) self->OnLoadFinished(tag, callback, hold, guard, isOk, asset);
    };
    // A held load uses the bundle call, which runs its completion before returning.
    if (hold) {
      KResourceModule::LoadAtlasBundle(path, completion);
    } else {
      KResourceModule::LoadAtlasAsync(path, completion);
    }
  }
  if (AppDefine::AtlasLog > 0) Log::Info("-- Atlas Request  {0} hold:{1}", tag, hold);
}

void SpriteResourceMgr::LoadFromCache(const std::string& path, const std::string& tag,
                                      const AtlasCallback& callback, bool hold,
                                      const std::optional<RecordGuard>& guard) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    Log::Error("SpriteResourceMgr: no asset cache to load the atlas {0} from", tag);
    // The failure goes through the common end, so that a guarded record stops counting as loading.
    OnLoadFinished(tag, callback, hold, guard, false, nullptr);
    return;
  }
  // A held load is finished, and its sprites are in the loose map, by the time this returns.
  if (hold) {
    engine::Object* loaded = cache->LoadObj(path);
    OnLoadFinished(tag, callback, hold, guard, loaded != nullptr, loaded);
    return;
  }
  engine::Ref<SpriteResourceMgr> self(this);
  cache->LoadAsync(path, [self, tag, callback, hold, guard](engine::Object* loaded) {
    // The manager may be destroyed while the cache is still loading.
    if (self) self->OnLoadFinished(tag, callback, hold, guard, loaded != nullptr, loaded);
  });
}

// The parameters are taken by value because the routine resumes in later frames, when references
// to the caller's arguments would dangle.
engine::Routine SpriteResourceMgr::DelayLoadAtlas(std::string path, std::string tag,
                                                  AtlasCallback callback, bool hold,
                                                  std::optional<RecordGuard> guard) {
  for (;;) {
    // Fetched anew each round, since the cache may not exist yet when the wait begins.
    ResourceMgr* cache = ResourceMgr::Instance();
    if (cache && cache->IsInited()) break;
    engine::Yield wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  LoadFromCache(path, tag, callback, hold, guard);
}

void SpriteResourceMgr::OnLoadFinished(const std::string& tag, const AtlasCallback& callback,
                                       bool hold, const std::optional<RecordGuard>& guard,
                                       bool isOk, engine::Object* loaded) {
  // A load a reference started, finishing after that record was unloaded: the record may
  // serve another tag by now, and recording the atlas afresh would make a record that no
  // reference releases and so no pass unloads.
  if (guard && !guard->Current()) {
    if (AppDefine::AtlasLog > 0) {
      Log::Info("-- Atlas Finish {0} after its record was unloaded; dropped", tag);
    }
    return;
  }
  // A failed load and an asset of another type are treated alike.
  auto* atlas = isOk ? dynamic_cast<engine::SpriteAtlas*>(loaded) : nullptr;
  if (!atlas) {
    engine::Debug::LogError("Not found SpriteAtlas:" + tag);
    if (guard) {
      // Without this the record would wait for an atlas for ever; a later reference retries.
      guard->record->Loading = false;
      engine::Debug::LogWarning(Format(
          "SpriteResourceMgr: the atlas {0} did not load; the next reference loads it again", tag));
    }
    // The callback is not called on failure, and the tag is not queued for the loaded callbacks.
    return;
  }
  // Named before the callback, so that the receiver already sees the tag as the name.
  atlas->SetName(tag);
  if (callback) callback(atlas);
  // Tested a second time because the callback just ran and may have led to the record's unloading.
  if (guard && guard->Current()) {
    guard->record->Atlas = engine::Ref<engine::SpriteAtlas>(atlas);
    guard->record->Loading = false;
  }
  const bool preloading = _preloadingSet.count(tag) > 0;
  // IsAtlasPreloaded answers from this set, so it turns true here and not when the preload is
  // requested.
  if (preloading) _preloadAtlasTag.insert(tag);
  if (AppDefine::AtlasLog > 0) Log::Info("-- Atlas Finish {0}", atlas->GetName());
  // Only held or preloading atlases put their sprites in the loose map; for others they are found
  // through the index.
  if (atlas->SpriteCount() > 0 && (hold || preloading)) {
    const std::vector<engine::Sprite*> sprites = atlas->GetSprites();
    for (size_t i = 0; i < sprites.size(); ++i) {
      engine::Sprite* sprite = sprites[i];
      if (!sprite) continue;
      const std::string original = sprite->GetName();
      const std::string name = sprites_detail::StripClone(original);
      sprite->SetName(name);
      // The first sprite under a name stays in the map. The later one is destroyed, since nothing
      // would hold it.
      if (_spritesMap.count(name)) {
        engine::Debug::LogWarning(
            Format("_spritesMap ContainsKey {0}/{1}|{2} Make sprite Name {3}|{4}\n", i,
                   atlas->SpriteCount(), sprites.size(), original, name));
        engine::DestroyImmediate(sprite);
        continue;
      }
      AddSprite(name, sprite);
    }
  }
  // While its tag is marked as preloading, an atlas is neither recorded here nor announced to the
  // loaded callbacks.
  if (!preloading) UpdateContainer(tag, atlas);
  if (ProfilerNotes()) KEGUITools::UpdateProfiler(2, "Atlas Load 2# " + tag);
}

void SpriteResourceMgr::UpdateContainer(const std::string& atag, engine::SpriteAtlas* atlas) {
  if (atag.empty() || !atlas) return;
  NewAtlasInfo(atlas, atag);
  // The callbacks run in the next OnLateTick, not inside the load. The tag is queued even when
  // NewAtlasInfo records nothing, as for a tag outside the index.
  _atlasLoadedQueue.push_back(atag);
  _atlasWasLoadedThisFrame = true;
}

void SpriteResourceMgr::NewAtlasInfo(engine::SpriteAtlas* atlas, const std::string& tag) {
  auto entry = _tagDict.find(tag);
  // The index entry supplies the sprite names, so an atlas without one cannot be recorded.
  if (entry == _tagDict.end()) return;
  InfoPtr record;
  bool fresh = false;
  // A load started by a reference finds the record that LoadAtlasInfo stored, with its count; a
  // direct load usually takes a fresh one.
  if (auto existing = _tagToInfo.find(tag); existing != _tagToInfo.end()) {
    record = existing->second;
  } else {
    record = _atlasInfoPool.Get();
    record->Atlas = engine::Ref<engine::SpriteAtlas>(atlas);
    record->Tag = tag;
    record->RefCount = 0;
    fresh = true;
  }
  if (!atlas) {
    engine::Debug::LogError(Format("atlas is null, tag={0}", tag));
    // A fresh record is not in any map yet, so it goes back to the pool on each early return.
    if (fresh) _atlasInfoPool.Put(record);
    return;
  }
  // The contents are already set up. Doing it again would replace sprites that images may be
  // showing.
  if (_tagToSprites.count(tag)) {
    if (fresh) _atlasInfoPool.Put(record);
    return;
  }
  const std::vector<engine::Ref<engine::Texture2D>> textures =
      SetupAtlasContents(_configInfo[static_cast<size_t>(entry->second)], tag, atlas, *record);
  for (const auto& texture : textures) {
    if (!texture) continue;
    // Lets GetTag and FindAtlasByTex lead from a texture back to its atlas.
    _textureToInfo[texture->GetInstanceID()] = record;
    if (AppDefine::AtlasLog > 1) {
      engine::Debug::LogWarning(Format("== Push texture:{0}->{1}\n", texture->GetName(), tag));
    }
  }
  // The emplace fails for a record already stored, so a tag enters _tagOrder once.
  if (_tagToInfo.emplace(tag, record).second) _tagOrder.push_back(tag);
}

std::vector<engine::Ref<engine::Texture2D>> SpriteResourceMgr::SetupAtlasContents(
    const SpriteAtlasList::AtlasInfo& entry, const std::string& tag, engine::SpriteAtlas* atlas,
    LoadedAtlasInfo& record) {
  SpriteTable table = _spriteDictPool.Get();
  std::vector<engine::Ref<engine::Texture2D>> textures;
  if (atlas->SpriteCount() > 0) {
    // The names come from the index, not from the atlas: a sprite the index does not list is not
    // recorded.
    for (const std::string& name : entry.SpriteNames) {
      if (name.empty()) continue;
      engine::Sprite* sprite = atlas->GetSprite(name);
      if (!sprite) {
        engine::Debug::LogError(Format("[ERROR]Not found sprite {0} in tag {1}.", name, tag));
        std::string listing;
        for (engine::Sprite* each : atlas->GetSprites()) {
          engine::Texture2D* texture = each->GetTexture();
          listing += Format("name:{0} sid:{1} tid:{2}\n", each->GetName(), each->GetInstanceID(),
                            texture ? texture->GetInstanceID() : 0);
          // The sprites from GetSprites serve only for the listing, so each is destroyed once it
          // has been written down.
          engine::DestroyImmediate(each);
        }
        engine::Debug::LogError(Format("[ERROR]{0}", listing));
        continue;
      }
      // Overwritten for each sprite found, so it ends as the last such name. UnloadAtlasInfo uses
      // it to see that the table belongs to this record.
      record.FirstSpriteName = name;
      // Happens when the entry lists a name twice: the earlier sprite would have no owner once
      // replaced.
      if (auto old = table->find(name); old != table->end() && old->second) {
        engine::DestroyImmediate(old->second.Get());
      }
      (*table)[name] = engine::Ref<engine::Sprite>(sprite);
      engine::Texture2D* texture = sprite->GetTexture();
      // Sprites mostly share textures, so each texture is listed once, however many sprites lie on
      // it.
      if (texture && std::none_of(textures.begin(), textures.end(),
                                  [texture](const auto& t) { return t.Get() == texture; })) {
        textures.emplace_back(texture);
      }
    }
  }
  if (!textures.empty()) record.Textures = textures;
  // An empty table is not stored, so a later load of the tag passes the test in NewAtlasInfo and
  // tries again.
  if (table->empty()) {
    _spriteDictPool.Put(table);
  } else {
    _tagToSprites[tag] = table;
    AddRecordedNames(tag, table);
  }
  return textures;
}

void SpriteResourceMgr::PreloadAtlasAssetBundles(const std::string& atag) {
  if (!IsSafeAssetName(atag, "SpriteResourceMgr.PreloadAtlasAssetBundles")) return;
  // Marked before the load begins and until ClearPreloadFlags; in between, OnLoadFinished treats
  // each load of this tag as a preload.
  _preloadingSet.insert(atag);
  if (AppDefine::AtlasLog > 1) {
    engine::Debug::Log(Format("== SpMgr [{0}|{1}]Preload Atlas request tag={2}\n",
                              engine::Time::FrameCount(), engine::Time::RealtimeSinceStartup(),
                              atag));
  }
  const std::string path = AtlasPath(atag);
  if (AppDefine::UseUIRes) {
    ResourceMgr* cache = ResourceMgr::Instance();
    if (!cache) {
      Log::Error("SpriteResourceMgr: no asset cache to preload the atlas {0} from", atag);
      return;
    }
    engine::Object* loaded = cache->LoadObj(path);
    if (AppDefine::AtlasLog > 1) Log::Info("== Load Sprite end, tag:{0}  ok:{1}", atag, !!loaded);
    if (loaded) {
      KeepPreloadedAtlas(atag, loaded);
      // This load does not pass through OnLoadFinished, so the record is made here.
      if (auto* atlas = dynamic_cast<engine::SpriteAtlas*>(loaded)) NewAtlasInfo(atlas, atag);
    }
    return;
  }
  // The atlas load is synchronous, so the callback runs inside this call; the manager is held
  // by a reference all the same, as the load may outlive it in principle.
  engine::Ref<SpriteResourceMgr> self(this);
  KResourceModule::LoadAtlasBundle(path, [self, atag](bool isOk, engine::Object* asset) {
    if (AppDefine::AtlasLog > 1) Log::Info("== Load Sprite end, tag:{0}  ok:{1}", atag, isOk);
    if (isOk && asset && self) self->KeepPreloadedAtlas(atag, asset);
  });
}

// Needs a non-null asset, as the error message asks it for its type. Once kept, the atlas is the
// first thing StartLoad finds for the tag.
void SpriteResourceMgr::KeepPreloadedAtlas(const std::string& atag, engine::Object* loaded) {
  auto* atlas = dynamic_cast<engine::SpriteAtlas*>(loaded);
  if (!atlas) {
    engine::Debug::LogError(
        Format("Not found SpriteAtlas:{0} (the asset is a {1})", atag, loaded->TypeName()));
    return;
  }
  atlas->SetName(atag);
  _preloadAtlasMap[atag] = engine::Ref<engine::SpriteAtlas>(atlas);
}

void SpriteResourceMgr::ClearPreloadFlags() {
  // Ends the marking only; the kept atlases still answer later loads.
  _preloadingSet.clear();
}

bool SpriteResourceMgr::IsAtlasPreloaded(const std::string& tag) const {
  return _preloadAtlasTag.count(tag) > 0;
}

bool SpriteResourceMgr::IsAtlasLoaded(const std::string& spriteName) const {
  return IsAtlasLoadedByTag(GetAtlasTag(spriteName));
}

bool SpriteResourceMgr::IsAtlasLoadedByTag(const std::string& atag) const {
  auto found = _tagToInfo.find(atag);
  // A record alone is not enough: while its load is pending, or after it failed, it has no atlas.
  return found != _tagToInfo.end() && found->second->Atlas;
}

bool SpriteResourceMgr::IsEquAtlas(const engine::SpriteAtlas* atlas) const {
  if (!atlas) return false;
  auto found = _tagToInfo.find(atlas->GetTag());
  // Compares the object, not just the tag, so a second atlas object with the same tag gives false.
  return found != _tagToInfo.end() && found->second->Atlas.Get() == atlas;
}

std::string SpriteResourceMgr::GetTag(const engine::Texture2D* texture) const {
  if (!texture) return std::string();
  auto found = _textureToInfo.find(texture->GetInstanceID());
  // The key is the texture's instance id, which UnloadAtlasInfo removes again.
  return found == _textureToInfo.end() ? std::string() : found->second->Tag;
}

bool SpriteResourceMgr::FindAtlasByTex(const engine::Texture2D* texture) const {
  return texture && _textureToInfo.count(texture->GetInstanceID()) > 0;
}

void SpriteResourceMgr::CheckAtlasByTex(const engine::Texture2D* texture) const {
  if (!texture) return;
  std::vector<std::string> known;
  for (const auto& [id, record] : _textureToInfo) {
    known.push_back(Format("{0}->{1}", id, record->Tag));
  }
  engine::Debug::Log(Format("== FindAtlasByTex {0} {1} \n {2} ", texture->GetName(),
                            FindAtlasByTex(texture), Helper::ArrayToStr(known, "\n")));
}

void SpriteResourceMgr::AddOnAtlasLoaded(const std::string& atag,
                                         const OnAtlasTagDelegate::Callback& action) {
  // An atlas that has already been announced does not run the action; it waits for the next load
  // of the tag. Callers who need only the present state ask IsAtlasLoadedByTag.
  _atlasLoadedAct[atag].Add(action);
}

void SpriteResourceMgr::RemoveOnAtlasLoaded(const std::string& atag,
                                            const OnAtlasTagDelegate::Callback& action) {
  auto found = _atlasLoadedAct.find(atag);
  if (found == _atlasLoadedAct.end()) return;
  found->second.Remove(action);
  // Empty entries are dropped, so the map holds just the tags someone waits for.
  if (found->second.Count() == 0) _atlasLoadedAct.erase(found);
}

void SpriteResourceMgr::RunAtlasLoadedCallbacks() {
  if (!_atlasWasLoadedThisFrame) return;
  // Cleared before the callbacks run, so that a load finishing inside one can set it again. The
  // loop also takes up tags queued while it runs.
  _atlasWasLoadedThisFrame = false;
  while (!_atlasLoadedQueue.empty()) {
    const std::string tag = std::move(_atlasLoadedQueue.front());
    _atlasLoadedQueue.pop_front();
    if (tag.empty()) continue;
    auto found = _atlasLoadedAct.find(tag);
    if (found == _atlasLoadedAct.end()) continue;
    // A callback may remove itself (and so the tag's entry): call a copy.
    const OnAtlasTagDelegate callbacks = found->second;
    callbacks.Invoke();
  }
}

void SpriteResourceMgr::OnLateTick() {
  RunAtlasLoadedCallbacks();
  try {
    _unloadUnusedAtlasTick += engine::Time::DeltaTime();
    // The same time serves as the interval between passes and as the least unused age. With a
    // period T, an atlas released just after one pass is too young at the next and goes at the one
    // after, nearly 2T later.
    if (_unloadUnusedAtlasTick >= UnloadUnusedAtlasTime) {
      UnloadUnusedAtlas();
      // Not reached when the unloading throws, so the next frame tries again.
      _unloadUnusedAtlasTick = 0.0f;
    }
  } catch (const std::exception& failure) {
    Log::Error("{0}", failure.what());
  }
}

// --- sprites ---

engine::Sprite* SpriteResourceMgr::GetSprite(const std::string& name, bool useDefault) const {
  if (name.empty()) return nullptr;
  // An empty loose map asks the scene's feed to fill it before the search goes on.
  if (_spritesMap.empty()) RefillFromSceneHelper();
  if (!_spritesMap.empty()) {
    // Loose sprites come first, so they hide an atlas sprite of the same name.
    if (auto loose = _spritesMap.find(name); loose != _spritesMap.end() && loose->second) {
      return loose->second.Get();
    }
  }
  if (engine::Sprite* sprite = _recordedByName.Find(name)) return sprite;
  if (auto id = _spriteNameToTagId.find(name); id != _spriteNameToTagId.end()) {
    const std::string& tag = _configInfo[static_cast<size_t>(id->second)].AtlasTag;
    // For an indexed name the search ends here, without the not-found note below.
    if (!tag.empty()) return GetSprite(tag, name, useDefault);
  }
  if (NotFoundLog) KEGUITools::LuaLog(Format("SpriteResourceMgr not found sprite, name={0}", name));
  return useDefault ? DefaultSprite() : nullptr;
}

engine::Sprite* SpriteResourceMgr::GetSprite(const std::string& tag, const std::string& spriteName,
                                             bool useDefault) const {
  // Looks only at what is recorded and starts no load; a miss gives the default sprite or null.
  if (auto table = _tagToSprites.find(tag); table != _tagToSprites.end()) {
    if (auto found = table->second->find(spriteName);
        found != table->second->end() && found->second) {
      return found->second.Get();
    }
  }
  return useDefault ? DefaultSprite() : nullptr;
}

void SpriteResourceMgr::RefillFromSceneHelper() const {
  // The helper refills the manager through its own handle on it; a lookup it makes while
  // refilling does not search again.
  if (_refillingFromHelper) return;
  // With no helper component in existence the scene search finds none; this keeps lookups
  // while the loose map is empty free of a walk over every scene.
  if (LiveSpriteFeeds::Count() == 0) return;
  SpriteResourceHelper* helper = engine::FindObjectOfType<SpriteResourceHelper>();
  if (!helper) return;
  _refillingFromHelper = true;
  try {
    helper->RefreshData();
  } catch (...) {
    // Reset on a throw too, or no later lookup could refill the map.
    _refillingFromHelper = false;
    throw;
  }
  _refillingFromHelper = false;
  engine::Debug::Log("SpriteResourceHelper Rerfreshed.");
}

void SpriteResourceMgr::BindSprite(engine::ui::Image* image, const std::string& spriteName) const {
  if (!image) {
    engine::Debug::LogWarning(
        Format("SpriteResourceMgr.BindSprite: no image for the sprite {0}", spriteName));
    return;
  }
  // Asked without the default, so that a real miss can be told from a found sprite and the steps
  // below get their turn.
  if (engine::Sprite* sprite = GetSprite(spriteName, false)) {
    image->SetSprite(engine::Ref<engine::Sprite>(sprite));
    return;
  }
  const std::string tag = GetAtlasTag(spriteName);
  // No atlas can supply this name, so the image shows the default sprite.
  if (tag.empty()) {
    image->SetSprite(engine::Ref<engine::Sprite>(GetSprite(spriteName, true)));
    return;
  }
  try {
    // The atlas is there but lacks the sprite, so searching the outlets would be of no use.
    if (IsAtlasLoadedByTag(tag)) {
      image->SetSprite(engine::Ref<engine::Sprite>(GetSprite(tag, spriteName, true)));
      return;
    }
    // The atlas is not loaded. The canvas's outlets may refer directly to the sprite or to its
    // atlas, and the first match is used. Without a match the image keeps the sprite it had.
    const std::optional<std::vector<UILuaOutlet*>> outlets = GetLuaOutletArray(image);
    if (!outlets) return;
    for (UILuaOutlet* outlet : *outlets) {
      for (const OutletInfo& info : outlet->OutletInfos) {
        engine::Object* object = info.Object.Get();
        if (auto* sprite = dynamic_cast<engine::Sprite*>(object)) {
          // The sprite may be a copy with the postfix in its name, while the index holds the plain
          // name.
          if (WithoutAnyClone(sprite->GetName()) == spriteName) {
            image->SetSprite(engine::Ref<engine::Sprite>(sprite));
            return;
          }
        } else if (auto* atlas = dynamic_cast<engine::SpriteAtlas*>(object)) {
          if (atlas->GetTag() == tag) {
            image->SetSprite(engine::Ref<engine::Sprite>(atlas->GetSprite(spriteName)));
            return;
          }
        }
      }
    }
  } catch (const std::exception& failure) {
    engine::Debug::LogWarning(Format("[ERROR]{0}", failure.what()));
  }
}

// No value means there is no image or no canvas above it; an empty list means a canvas without
// outlets.
std::optional<std::vector<UILuaOutlet*>> SpriteResourceMgr::GetLuaOutletArray(
    const engine::ui::Image* image) {
  if (!image) return std::nullopt;
  const auto* canvas = image->GetSceneObject()->GetComponentInParent<engine::ui::Canvas>(true);
  if (!canvas) return std::nullopt;
  return canvas->GetSceneObject()->GetComponentsInChildren<UILuaOutlet>(true);
}

void SpriteResourceMgr::AddSprite(const std::string& name, engine::Sprite* value) {
  if (!value) {
    engine::Debug::LogWarning(
        Format("SpriteResourceMgr.AddSprite: no sprite given for the name {0}", name));
    return;
  }
  // Keeps the first sprite under a name, while the two special references below take the newest.
  // Replacing a loose sprite needs UnloadSprite or ClearMap first.
  _spritesMap.try_emplace(name, value);
  if (name == DefaultResName) _defaultSprite = engine::Ref<engine::Sprite>(value);
  if (name == WattingResName) _wattingSprite = engine::Ref<engine::Sprite>(value);
}

void SpriteResourceMgr::ClearMap() {
  // The default and waiting sprites are held apart and stay. The next GetSprite by name finds the
  // map empty and asks the scene's feed to refill it.
  _spritesMap.clear();
}

void SpriteResourceMgr::ClearAll() {
  _spritesMap.clear();
  _preloadingSet.clear();
  // Later loads of these tags no longer finish from the preloaded atlases; records made by
  // references are not touched.
  _preloadAtlasMap.clear();
}

int SpriteResourceMgr::GetSpritesCount() const {
  return static_cast<int>(_spritesMap.size());
}

void SpriteResourceMgr::UnloadSprite(const std::vector<std::string>& names) {
  // Only the entries go; the sprites themselves are not destroyed.
  for (const std::string& name : names) _spritesMap.erase(name);
}

void SpriteResourceMgr::LoadSpriteSheet(const std::string& tag, bool hold) {
  if (tag.empty() || !IsSafeAssetName(tag, "SpriteResourceMgr.LoadSpriteSheet")) return;
  std::shared_ptr<AssetFileLoader> loader =
      KResourceModule::LoadBundle(Format("atlas/{0}.png", tag), nullptr);
  if (!loader) return;
  engine::AssetBundle* bundle = loader->AssetBundle();
  if (!bundle) {
    engine::Debug::LogError(Format("Not found texture2d:{0}.\n", tag));
  } else {
    if (AppDefine::AtlasLog > 1) {
      engine::Debug::Log(Format("[{0}|{1}]Request SpriteSheet={2} path={3}\n",
                                engine::Time::FrameCount(), engine::Time::RealtimeSinceStartup(),
                                tag, loader->Url()));
    }
    // Without hold the bundle is loaded and released again, and no sprite is registered.
    if (hold) {
      for (engine::Sprite* sprite : bundle->LoadAllAssets<engine::Sprite>()) {
        if (sprite) AddSprite(sprite->GetName(), sprite);
      }
    }
  }
  // Released whether or not the bundle was found, to match the load above.
  loader->Release();
}

engine::Texture2D* SpriteResourceMgr::LoadTextureSync(const std::string& path,
                                                      std::shared_ptr<AssetFileLoader>& loader) {
  loader = AssetFileLoader::Load(path, nullptr, LoaderMode::Sync);
  auto* texture = loader ? dynamic_cast<engine::Texture2D*>(loader->Asset()) : nullptr;
  // On success the loader stays set, and releasing it falls to the caller. On failure it is
  // released here and the caller's pointer is emptied.
  if (texture) return texture;
  Log::Error("[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: {0}", path);
  if (loader) loader->Release();
  loader.reset();
  return nullptr;
}

// --- references ---

void SpriteResourceMgr::RefTag(const std::string& tag, const engine::SceneObject* obj) {
  ChangeRef(tag, 1, obj);
}

void SpriteResourceMgr::UnrefTag(const std::string& tag, const engine::SceneObject* obj) {
  ChangeRef(tag, -1, obj);
}

// Common path of RefTag and UnrefTag. A first reference creates the record and starts its load,
// later ones only count, and a release never loads. The count changes at once, even while the load
// is pending.
void SpriteResourceMgr::ChangeRef(const std::string& tag, int value,
                                  const engine::SceneObject* obj) {
  if (tag.empty()) return;
  InfoPtr record;
  if (auto found = _tagToInfo.find(tag); found != _tagToInfo.end()) record = found->second;
  if (!record) {
    // A release for a tag without a record is dropped, or it would create a record just to count
    // it below zero.
    if (value <= 0) {
      if (AppDefine::AtlasLog >= 3) {
        engine::Debug::LogWarning(
            Format("== SpMgr ChangeRef Failed, {0}| offset:{1} obj:{2} flag:{3}", tag, value,
                   KEGUITools::GetHierarchy(obj), "-"));
      }
      return;
    }
    record = LoadAtlasInfo(tag);
    if (!record) {
      engine::Debug::LogWarning("Not Found Atlas Info, tag='" + tag + "'");
      return;
    }
  } else if (value > 0 && !record->Atlas && !record->Loading && !_quitting) {
    // A record whose load failed: this reference loads it again.
    StartRecordLoad(record);
  }
  if (AppDefine::AtlasLog > 2) {
    Log::Info("== SpMgr ChangeRef '{0}'|{1}:{2} -> {3} {4}", tag, value > 0 ? "+" : "-",
              record->RefCount, record->RefCount + value, KEGUITools::GetHierarchy(obj));
  }
  record->RefCount += value;
  // A negative count is kept: after -1, the next reference gives 0 and the record still counts as
  // unused.
  if (record->RefCount < 0) {
    engine::Debug::LogWarning(
        Format("==  SpMgr ChangeRef '{0}' {1} -> {2}", tag, value, record->RefCount));
  }
  // Zero means in use. A count falling from 1 to 0 at second 50 stores 50; a new reference before
  // the unloading pass sets 0 again and so saves the atlas.
  record->UnusedTime = record->RefCount <= 0 ? engine::Time::RealtimeSinceStartup() : 0.0f;
}

SpriteResourceMgr::InfoPtr SpriteResourceMgr::LoadAtlasInfo(const std::string& tag) {
  if (AppDefine::AtlasLog > 1) Log::Info("== SpMgr LoadAtlasInfo {0}", tag);
  if (_quitting) {
    // Detached: counted on, never stored, never loaded; dropped with its last holder.
    auto detached = std::make_shared<LoadedAtlasInfo>();
    detached->Tag = tag;
    return detached;
  }
  if (auto found = _tagToInfo.find(tag); found != _tagToInfo.end()) return found->second;
  // Only indexed tags can be referenced; the caller logs the null result.
  if (!_tagDict.count(tag) || !IsSafeAssetName(tag, "SpriteResourceMgr.RefTag")) return nullptr;
  InfoPtr record = _atlasInfoPool.Get();
  record->Atlas = {};
  record->Tag = tag;
  record->RefCount = 0;
  // Stored before the load starts: an immediate load runs NewAtlasInfo inside StartRecordLoad,
  // which must find this record and not take a second one.
  if (_tagToInfo.emplace(tag, record).second) _tagOrder.push_back(tag);
  StartRecordLoad(record);
  // Returned with a count of 0; ChangeRef adds the reference.
  return record;
}

void SpriteResourceMgr::StartRecordLoad(const InfoPtr& record) {
  // Set before StartLoad, since an immediate load clears it before that call returns.
  record->Loading = true;
  // If the record is unloaded and reused before the load ends, its generation no longer matches
  // and OnLoadFinished drops the result.
  const RecordGuard guard{record, record->Generation()};
  const std::string tag = record->Tag;
  if (ProfilerNotes())
    KEGUITools::UpdateProfiler(2, "Atlas Load 1# " + tag + " isSystemCall:False");
  // The completion sets the record's atlas (when the record is still this tag's) and records
  // its contents before an immediate load returns.
  StartLoad(tag, nullptr, false, guard);
}

void SpriteResourceMgr::UnloadUnusedAtlas() {
  _unloadCandidates.clear();
  const float now = engine::Time::RealtimeSinceStartup();
  for (const std::string& tag : _tagOrder) {
    auto found = _tagToInfo.find(tag);
    if (found == _tagToInfo.end()) continue;
    const InfoPtr& record = found->second;
    // The first test leaves out records in use, whose time is 0.
    if (record->UnusedTime > 0.0f && now - record->UnusedTime >= UnloadUnusedAtlasTime) {
      // Collected first, because unloading removes tags from _tagOrder, which this loop is
      // walking.
      _unloadCandidates.push_back(record);
    }
  }
  for (InfoPtr& record : _unloadCandidates) UnloadAtlasInfo(record);
  _unloadCandidates.clear();
}

void SpriteResourceMgr::UnloadAtlasInfo(InfoPtr& record) {
  if (!record) return;
  // Copied because the record goes back to the pool below while the tag is still needed.
  const std::string tag = record->Tag;
  if (AppDefine::AtlasLog > 0) {
    Log::Info("== SpMgr UnloadAtlas {0}|a:{1}", tag,
              record->Atlas ? record->Atlas->GetInstanceID() : 0);
  }
  _tagToInfo.erase(tag);
  _tagOrder.erase(std::remove(_tagOrder.begin(), _tagOrder.end(), tag), _tagOrder.end());
  // A record whose load is pending or failed has no atlas, so just its entries above are removed.
  if (record->Atlas) {
    auto table = _tagToSprites.find(tag);
    if (table != _tagToSprites.end() && !record->FirstSpriteName.empty()) {
      if (table->second->count(record->FirstSpriteName)) {
        for (const auto& texture : record->Textures) {
          // Must come before the record's texture list is cleared, as the ids are taken from it.
          if (texture) _textureToInfo.erase(texture->GetInstanceID());
        }
      }
      for (auto& [name, sprite] : *table->second) {
        // Taken out of the lookup by name before the sprite is destroyed.
        _recordedByName.Erase(name);
        if (sprite) engine::DestroyImmediate(sprite.Get());
      }
      // Returned before the map entry is erased, since the iterator is invalid after that.
      _spriteDictPool.Put(table->second);
    }
    _tagToSprites.erase(tag);
    record->Atlas = {};
    record->Textures.clear();
  }
  // Runs when the maps no longer know the tag, so a listener that asks for it finds it unloaded.
  if (_onAtlasUnloaded.Count() > 0) _onAtlasUnloaded.Invoke();
  _atlasInfoPool.Put(record);
  // Empties the caller's pointer too, as the pooled record may soon serve another tag.
  record.reset();
}

void SpriteResourceMgr::RefContainer(const std::vector<std::string>& tags,
                                     const engine::Component* container) {
  if (!container) return;
  if (AppDefine::AtlasMode == 2) {
    engine::Debug::LogWarning("In AtlasMode2 do not use RefContainer " + container->GetName() +
                              "!\n");
    return;
  }
  if (AppDefine::AtlasLog > 1) Log::Info("== SpMgr RefContainer {0}", container->GetName());
  // A tag listed twice is counted twice, so UnrefContainer must be given the same list to balance
  // it.
  for (const std::string& tag : tags) ChangeRef(tag, 1, container->GetSceneObject());
}

void SpriteResourceMgr::UnrefContainer(const std::vector<std::string>& tags,
                                       const engine::Component* container) {
  // Refused in the same mode as RefContainer, so the counts stay even.
  if (AppDefine::AtlasMode == 2) {
    engine::Debug::LogWarning("In AtlasMode2 do not use UnrefContainer!\n");
    return;
  }
  if (!container) return;
  if (AppDefine::AtlasLog > 1) Log::Info("== SpMgr UnrefContainer {0}", container->GetName());
  for (const std::string& tag : tags) ChangeRef(tag, -1, container->GetSceneObject());
}

void SpriteResourceMgr::SetAtlasRefOnDisable(
    const std::optional<std::vector<std::string>>& uilist) {
  // Replaces the whole set. No value leaves the earlier set in place, while an empty list clears
  // it.
  if (uilist) _atlasRefOnDisableSet.emplace(uilist->begin(), uilist->end());
}

bool SpriteResourceMgr::IsAtlasRefOnDisable(const std::string& uiname) const {
  return _atlasRefOnDisableSet && _atlasRefOnDisableSet->count(uiname) > 0;
}

void SpriteResourceMgr::SetAtlasRefExclude(const std::optional<std::vector<std::string>>& uilist) {
  // Follows the same rule: a given list replaces the old one and is not merged with it.
  if (uilist) _atlasRefIgnoreSet.emplace(uilist->begin(), uilist->end());
}

bool SpriteResourceMgr::IsAtlasRefExclude(const std::string& uiname) const {
  return _atlasRefIgnoreSet && _atlasRefIgnoreSet->count(uiname) > 0;
}

std::shared_ptr<LoadedAtlasInfo> SpriteResourceMgr::GetAtlasInfo(const std::string& tag) const {
  auto found = _tagToInfo.find(tag);
  // The record may still be waiting for its atlas, so callers test Atlas before using it.
  return found == _tagToInfo.end() ? nullptr : found->second;
}

// --- diagnostics ---

void SpriteResourceMgr::DebugInfo(const std::string& spriteName) const {
  const int id = GetInstanceID();
  const std::string tag = GetAtlasTag(spriteName);
  engine::Debug::LogWarning(Format("- -{0} {2} Tag = '{1}'\n", id, tag, spriteName));
  // For a sprite outside the index only the first line and the totals are written.
  if (!tag.empty()) {
    engine::Debug::LogWarning(
        Format("- -{0} {2} IsAtlasPreloaded = '{1}'\n", id, IsAtlasPreloaded(tag), spriteName));
    engine::Debug::LogWarning(
        Format("- -{0} {2} IsInfoExisted ='{1}'\n", id, IsInfoExisted(spriteName), spriteName));
    engine::Debug::LogWarning(
        Format("-- {0} IsAtlasLoaded ='{1}'\n", id, IsAtlasLoaded(spriteName)));
  }
  engine::Debug::LogWarning(
      Format("---_spriteNameToTagId:{0} _configInfo:'{1}' _tagToSprites:{2} _preloadAtlasMap:{3}\n",
             _spriteNameToTagId.size(), _configInfo.size(), _tagToSprites.size(),
             _preloadAtlasMap.size()));
}

}  // namespace orvessa
