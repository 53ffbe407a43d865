#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include "core/Internal.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Works through the preload lists the scripts publish in the Lua global table
// "PRELOADCONFIG" before the game starts: atlases ("InitAtlasList"), sprite sheets
// ("InitLoadList"), windows ("InitUIPreload"), object templates ("Prefabs") and, after them,
// script functions ("Actions"). One element is handled per frame, each followed by one frame
// of wait, so that the loading screen keeps moving. Every element is one call that returns at
// once; nothing waits for it to complete, so an element that never completes (a window whose
// load never ends, an atlas that is not found) costs its frame and the list goes on. Failures
// are reported by the manager each element goes to.
//
// A plain object, held by a shared pointer (scripts hold it through one): the routine keeps
// its manager alive while it runs. Main thread only.
class PreloadManager : public std::enable_shared_from_this<PreloadManager> {
 public:
  using StringQueue = std::deque<std::string>;
  using FunctionQueue = std::deque<lua::LuaFunction>;

  // `owner` runs the routine.
  explicit PreloadManager(engine::Behaviour* owner);

  // Clears IsPreloadFinished and starts RunPreloadResources on the owner. Refused with an
  // error line without an owner or when the manager is not held by a shared pointer.
  void StartPreloadResources();
  // The preload itself; it ends early, unfinished, when "PRELOADCONFIG" is not a table.
  engine::Routine RunPreloadResources();

  ORVESSA_PROPERTY bool IsPreloadFinished() const { return isPreloadFinished_; }
  const std::string& CurrentLoadingAtlas() const { return currentLoadingAtlas_; }
  void SetCurrentLoadingAtlas(std::string tag) { currentLoadingAtlas_ = std::move(tag); }
  ORVESSA_PROPERTY engine::Behaviour* owner() const { return owner_.Get(); }

  // The queues still to work through; nullopt before the preload reads them and after it has
  // dropped them, so that a later start reads the lists again.
  ORVESSA_PROPERTY const std::optional<StringQueue>& spriteTable() const { return spriteTable_; }
  ORVESSA_PROPERTY const std::optional<StringQueue>& atlasTable() const { return atlasTable_; }
  ORVESSA_PROPERTY const std::optional<StringQueue>& winUITable() const { return winUITable_; }

  // The strings (functions) listed in order under `key` of `table`; empty for a missing key
  // or an empty list. Elements of another kind are skipped with a warning naming the key and
  // the position; a value under the key that is not a list is a warning and gives nothing.
  static StringQueue GetStringFromTable(const lua::LuaTable& table, const std::string& key);
  static FunctionQueue GetQueueFromTable(const lua::LuaTable& table, const std::string& key);

 private:
  engine::Ref<engine::Behaviour> owner_;
  bool isPreloadFinished_ = false;
  std::string currentLoadingAtlas_;
  std::optional<StringQueue> spriteTable_;
  std::optional<StringQueue> atlasTable_;
  std::optional<StringQueue> winUITable_;
};

}  // namespace orvessa
