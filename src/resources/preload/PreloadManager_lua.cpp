#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/preload/PreloadManager.h"

template <>
struct lua::SharedClass<orvessa::PreloadManager> : std::true_type {};

namespace orvessa {

namespace {

// A queue crosses as an array; a queue not read yet (or dropped) as nil.
std::optional<std::vector<lua::Value>> ArrayOf(
    const std::optional<PreloadManager::StringQueue>& queue) {
  if (!queue) return std::nullopt;
  return std::vector<lua::Value>(queue->begin(), queue->end());
}

}  // namespace

// PreloadManager.New(owner) makes the preload of "PRELOADCONFIG" run on the component `owner`:
// m:StartPreloadResources(), then m.IsPreloadFinished once a frame.
void RegisterPreloadManager(lua::LuaState& state) {
  using Manager = PreloadManager;
  lua::SharedClassBinder<Manager>(state, "PreloadManager")
      .Static("New", [](engine::Behaviour* owner) { return std::make_shared<Manager>(owner); })
      .Static("GetStringFromTable",
              [](const lua::LuaTable& table, const std::string& key) {
                const Manager::StringQueue strings = Manager::GetStringFromTable(table, key);
                return std::vector<lua::Value>(strings.begin(), strings.end());
              })
      .Static("GetQueueFromTable",
              [](const lua::LuaTable& table, const std::string& key) {
                const Manager::FunctionQueue functions = Manager::GetQueueFromTable(table, key);
                return std::vector<lua::Value>(functions.begin(), functions.end());
              })
      .Method("StartPreloadResources", &Manager::StartPreloadResources)
      // The routine runs on the owner, as StartPreloadResources runs it; the handle comes back.
      .Method("RunPreloadResources",
              [](Manager& manager) {
                return StartScriptRoutine(manager.owner(), manager.RunPreloadResources());
              })
      .Property("owner", [](const Manager& manager) { return manager.owner(); })
      .Property("IsPreloadFinished", &Manager::IsPreloadFinished)
      .Property("CurrentLoadingAtlas", &Manager::CurrentLoadingAtlas,
                &Manager::SetCurrentLoadingAtlas)
      // The queues read as arrays of their tags (nil before they are read and once dropped).
      .Property("spriteTable",
                [](const Manager& manager) { return ArrayOf(manager.spriteTable()); })
      .Property("atlasTable", [](const Manager& manager) { return ArrayOf(manager.atlasTable()); })
      .Property("winUITable", [](const Manager& manager) { return ArrayOf(manager.winUITable()); });
}

}  // namespace orvessa
