/*
 * Turns the lists of a Lua config table into queues and works them off in a routine, one element
 * per frame: atlases, sprite sheets, windows, prefabs, then script functions.
 * StartPreloadResources checks that the routine can run, clears the finished flag and hands the
 * routine to the owner. Three of the queues are members, so overlapping runs share them; the
 * prefab and function queues belong to one run. The flag turns true only when a run gets through
 * its last function.
 */
#include "resources/preload/PreloadManager.h"

#include <functional>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/app/Debug.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/AtlasPrefabRefDict.h"
#include "sprites/SpriteResourceMgr.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

namespace {

constexpr const char* kConfigName = "PRELOADCONFIG";

// The elements of the list under `key`, each handed to `take` with its position (1-based);
// nothing for a missing key, a warning for a value that is not a list.
void ForEachListed(const lua::LuaTable& table, const std::string& key,
                   const std::function<void(const lua::Value&, int64_t)>& take) {
  if (table.IsEmpty()) return;
  const lua::Value listed = table.Get(key);
  if (listed.IsNil()) return;
  if (listed.GetKind() != lua::Value::Kind::Table) {
    engine::Debug::LogWarning(
        Format("PreloadManager: {0}.{1} is a {2}, not a list; nothing is read from it", kConfigName,
               key, listed.TypeName()));
    return;
  }
  const lua::LuaTable list = listed.AsTable();
  const int64_t length = list.Length();
  // The length is taken once, before the first call to `take`. A nil inside that length is passed
  // on too, so the callers report it with its position.
  for (int64_t i = 1; i <= length; ++i) take(list.Get(i), i);
}

void WarnSkipped(const std::string& key, int64_t position, const lua::Value& value,
                 const char* wanted) {
  engine::Debug::LogWarning(Format("PreloadManager: {0}.{1}[{2}] is a {3}, not a {4}; skipped",
                                   kConfigName, key, position, value.TypeName(), wanted));
}

}  // namespace

PreloadManager::PreloadManager(engine::Behaviour* owner) : owner_(owner) {}

// The kind is tested strictly, with no conversion of numbers to text: {"a", 5, "b"} gives "a" and
// "b" plus a warning for position 2.
PreloadManager::StringQueue PreloadManager::GetStringFromTable(const lua::LuaTable& table,
                                                               const std::string& key) {
  StringQueue strings;
  ForEachListed(table, key, [&](const lua::Value& value, int64_t position) {
    if (value.GetKind() == lua::Value::Kind::String) {
      strings.push_back(value.AsString());
    } else {
      WarnSkipped(key, position, value, "string");
    }
  });
  return strings;
}

PreloadManager::FunctionQueue PreloadManager::GetQueueFromTable(const lua::LuaTable& table,
                                                                const std::string& key) {
  FunctionQueue functions;
  ForEachListed(table, key, [&](const lua::Value& value, int64_t position) {
    if (value.GetKind() == lua::Value::Kind::Function) {
      functions.push_back(value.AsFunction());
    } else {
      WarnSkipped(key, position, value, "function");
    }
  });
  return functions;
}

void PreloadManager::StartPreloadResources() {
  engine::Behaviour* owner = owner_.Get();
  if (!owner) {
    Log::Error("PreloadManager.StartPreloadResources: the owner component is gone");
    return;
  }
  // Without a shared owner, the lock at the start of the routine would give a null pointer and
  // nothing would keep the manager alive across the waits.
  if (weak_from_this().expired()) {
    Log::Error(
        "PreloadManager.StartPreloadResources: the manager must be held by a shared "
        "pointer while its routine runs");
    return;
  }
  // Cleared before the routine starts, so a poll cannot take an earlier run's true for this one.
  // Both refusals return above and leave the flag as it was.
  isPreloadFinished_ = false;
  owner->StartRoutine(RunPreloadResources());
}

engine::Routine PreloadManager::RunPreloadResources() {
  // Held for the routine's life, so a script that drops its manager does not pull the state
  // out from under a running preload.
  const std::shared_ptr<PreloadManager> keepAlive = weak_from_this().lock();
  // The window atlas table is read at the start of every preload, after any update of the
  // data and before the preloaded windows take their first tick.
  AtlasPrefabRefDict::Init();

  const lua::Value config = LuaModule::Instance()->GetGloabl<lua::Value>(kConfigName);
  if (config.GetKind() != lua::Value::Kind::Table) {
    engine::Debug::LogError(Format("Not found {0}!\n", kConfigName));
    // Leaves before any queue is read or the flag is set, so after StartPreloadResources the flag
    // stays false and a later start can try again.
    co_return;
  }
  const lua::LuaTable table = config.AsTable();
  // A queue that is already there belongs to a run still under way and is shared, not read again.
  if (!spriteTable_) spriteTable_ = GetStringFromTable(table, "InitLoadList");
  if (!atlasTable_) atlasTable_ = GetStringFromTable(table, "InitAtlasList");
  if (!winUITable_) winUITable_ = GetStringFromTable(table, "InitUIPreload");
  StringQueue prefabs = GetStringFromTable(table, "Prefabs");
  currentLoadingAtlas_.clear();

  // The queues are re-checked after every wait: a second start shares them and drops them
  // when it is through.
  for (size_t i = 0; atlasTable_ && i < atlasTable_->size(); ++i) {
    // Atlases are walked by index and stay in the queue, so overlapping runs each go through the
    // whole list, unlike the sheets and windows below, where each element is taken by one run.
    const std::string tag = (*atlasTable_)[i];
    if (SpriteResourceMgr* sprites = SpriteResourceMgr::Instance()) {
      sprites->PreloadAtlasAssetBundles(tag);
    } else {
      Log::Error("PreloadManager: no sprite manager to load {0} with", tag);
    }
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  while (spriteTable_ && !spriteTable_->empty()) {
    const std::string tag = std::move(spriteTable_->front());
    // Removed before the wait below, so another run resuming in that frame takes the next tag, not
    // this one.
    spriteTable_->pop_front();
    if (SpriteResourceMgr* sprites = SpriteResourceMgr::Instance()) {
      sprites->LoadSpriteSheet(tag, true);
    } else {
      Log::Error("PreloadManager: no sprite manager to load {0} with", tag);
    }
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  while (winUITable_ && !winUITable_->empty()) {
    const std::string name = std::move(winUITable_->front());
    winUITable_->pop_front();
    // Without a helper the name is dropped with no error line, yet still costs its frame.
    if (WindowInteractHelper* windows = KEGUIToolsWindows::GetWindowInteractHelper()) {
      windows->PreloadUIWindow(name);
    }
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  while (!prefabs.empty()) {
    const std::string path = std::move(prefabs.front());
    prefabs.pop_front();
    if (ResourceMgr* cache = ResourceMgr::Instance()) {
      cache->LoadObj(path);
    } else {
      Log::Error("PreloadManager: no asset cache to load {0} into", path);
    }
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }

  if (SpriteResourceMgr* sprites = SpriteResourceMgr::Instance()) sprites->ClearPreloadFlags();
  // Reset to nullopt, not just left empty: an empty queue would still count as read, and the next
  // start would skip its list.
  spriteTable_.reset();
  atlasTable_.reset();
  winUITable_.reset();

  // Looked up only after the loads, in the table fetched at the start, not through the global
  // again.
  FunctionQueue actions = GetQueueFromTable(table, "Actions");
  while (!actions.empty()) {
    const lua::LuaFunction action = std::move(actions.front());
    actions.pop_front();
    // The handle reports a script error itself and the list goes on.
    action.Call();
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  // Reached one frame after the last function. Two atlases, three sheets and one function make six
  // waits; with every list empty there is no wait at all.
  isPreloadFinished_ = true;
}

}  // namespace orvessa
