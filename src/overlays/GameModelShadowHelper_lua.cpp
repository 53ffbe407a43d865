/*
 * Exposes the dissolve component to Lua: its two operations, and its fields as readable and
 * writable properties. Lists of engine objects cross as Lua arrays through ArrayOf and RefsOf, and
 * Lua functions are wrapped into the callback type that the tick calls. The properties act on the
 * bare fields, whereas SetDeadEffect and ResetDeadEffect also keep the timer, the threshold and
 * the materials in step.
 */
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "overlays/GameModelShadowHelper.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A list of engine objects as a Lua array; a destroyed entry reads nil.
template <class T>
lua::LuaTable ArrayOf(lua::LuaState& state, const std::vector<engine::Ref<T>>& items) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 1;
  // The index advances for destroyed entries too, so the later ones keep their positions.
  for (const engine::Ref<T>& item : items) table.Set(index++, lua::Value(item));
  return table;
}

// A Lua array of engine objects of type T; nil entries stay none, any other kind of entry is an
// error that names the field and the entry.
template <class T>
std::vector<engine::Ref<T>> RefsOf(const lua::LuaTable& table, const char* field,
                                   const char* typeName) {
  std::vector<engine::Ref<T>> items;
  const int64_t length = table.Length();
  for (int64_t index = 1; index <= length; ++index) {
    const lua::Value entry = table.Get(index);
    engine::Ref<T> item = entry.AsObject().As<T>();
    // The converted item is empty both for nil and for an object of another type; the kind of the
    // entry tells the two apart.
    if (!item && entry.GetKind() != lua::Value::Kind::Nil) {
      throw std::invalid_argument(std::string(field) + ": entry " + std::to_string(index) +
                                  " is not a " + typeName);
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

void RegisterGameModelShadowHelper(lua::LuaState& state) {
  using Shadow = GameModelShadowHelper;
  // Setting deadEffect to true as a property resumes from the current dTimer and dcv instead of
  // restarting, and a value written to dcv reaches the materials only when a tick writes the
  // threshold. The two array getters build a new table on each read, so a script that edits one
  // must assign it back. They also hold `state` by reference, so it has to outlive them.
  lua::ClassBinder<Shadow>(state, "GameModelShadowHelper")
      .Static("New", lua::ComponentConstructor<Shadow>())
      // The end callback may be nil.
      .Method("SetDeadEffect",
              [](Shadow& self, bool bActive, const std::optional<lua::LuaFunction>& endCallback,
                 float dTime) {
                // Stays empty for nil, which OnTick tests for before calling.
                Shadow::EndCallback finished;
                if (endCallback && !endCallback->IsEmpty()) {
                  // The handle is captured by value because the dissolve ends frames after this
                  // call, when the parameter no longer exists.
                  finished = [call = *endCallback] { call.Call(); };
                }
                self.SetDeadEffect(bActive, std::move(finished), dTime);
              })
      .Method("ResetDeadEffect", &Shadow::ResetDeadEffect)
      .Property(
          "hasMate", [](const Shadow& self) { return self.hasMate; },
          [](Shadow& self, bool value) { self.hasMate = value; })
      .Property(
          "deadEffect", [](const Shadow& self) { return self.deadEffect; },
          [](Shadow& self, bool value) { self.deadEffect = value; })
      .Property(
          "dTime", [](const Shadow& self) { return self.dTime; },
          [](Shadow& self, float seconds) { self.dTime = seconds; })
      .Property(
          "dTimer", [](const Shadow& self) { return self.dTimer; },
          [](Shadow& self, float seconds) { self.dTimer = seconds; })
      .Property(
          "dcv", [](const Shadow& self) { return self.dcv; },
          [](Shadow& self, float value) { self.dcv = value; })
      .Property(
          "mLight", [](const Shadow& self) { return self.mLight.Get(); },
          [](Shadow& self, engine::Light* light) {
            self.mLight = engine::Ref<engine::Light>(light);
          })
      .Property(
          "skinnedMeshRenderers",
          [&state](const Shadow& self) { return ArrayOf(state, self.skinnedMeshRenderers); },
          [](Shadow& self, const lua::LuaTable& renderers) {
            // RefsOf finishes before the assignment, so a bad entry throws with the old list still
            // in place. Waking is what turns renderers into materials; a later change here leaves
            // mMatList as it is.
            self.skinnedMeshRenderers = RefsOf<engine::SkinnedMeshRenderer>(
                renderers, "skinnedMeshRenderers", "SkinnedMeshRenderer");
          })
      .Property(
          "mMatList", [&state](const Shadow& self) { return ArrayOf(state, self.mMatList); },
          [](Shadow& self, const lua::LuaTable& materials) {
            // Replaces the list alone: hasMate, which the tick goes by, keeps its value and has a
            // property of its own.
            self.mMatList = RefsOf<engine::Material>(materials, "mMatList", "Material");
          })
      // Reads whether an end callback is set; takes a Lua function or nil.
      .Property(
          "bEndCallback", [](const Shadow& self) { return static_cast<bool>(self.bEndCallback); },
          [](Shadow& self, const std::optional<lua::LuaFunction>& callback) {
            // Cleared first, so that nil or an empty function leaves no callback behind.
            self.bEndCallback = nullptr;
            if (callback && !callback->IsEmpty()) {
              self.bEndCallback = [call = *callback] { call.Call(); };
            }
          });
}

}  // namespace orvessa
