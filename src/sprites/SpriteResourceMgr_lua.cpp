/*
 * Publishes the sprite manager and its atlas records to a Lua state, mostly by pointing script
 * names straight at C++ members. Lambdas step in where the two sides differ: Lua tables become
 * lists, a size or an output parameter becomes an extra result, and a missing callback stays an
 * empty one. Callbacks that a script must be able to remove again pass through a list that pairs a
 * Lua function with one C++ delegate and counts its registrations. Lambdas that build tables or
 * look up callbacks capture the state by reference, so the state object has to outlive the
 * functions registered in it.
 */
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "resources/loaders/AssetFileLoader_lua.h"
#include "sprites/LoadedAtlasInfo.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/SpritesSubsystem.h"
#include "ui/window/UILuaOutlet.h"

// This specialisation must come before the binder further down is instantiated for the type; an
// explicit specialisation declared after its first implicit use is ill-formed.
template <>
struct lua::SharedClass<orvessa::LoadedAtlasInfo> : std::true_type {};

namespace orvessa {

namespace {

using Callback = OnAtlasTagDelegate::Callback;

// Script functions handed in as atlas callbacks keep one delegate each, so that handing the
// same function to a remove finds the delegate it was added as.
struct ScriptCallback {
  // The key of the entry; SameFunction compares it with the function a script hands in.
  lua::LuaFunction function;
  // Built once, when the entry is made. Adds and removes both pass this object, which is how a
  // remove can match an earlier add.
  Callback delegate;
  // Registrations still outstanding, over all tags and the OnAtlasUnloaded event together. A
  // function added under two tags stands at 2, and the first release leaves the entry in place at
  // 1. A new entry starts at 0 because the code that adds it counts the use itself.
  int uses = 0;
};

// One list for the whole process, built on the first call and shared by all Lua states. It has no
// lock of its own.
std::vector<ScriptCallback>& ScriptCallbacks() {
  static std::vector<ScriptCallback> callbacks;
  return callbacks;
}

// Tells whether two handles name the same Lua function object. Invalid handles match nothing, not
// even each other, and handles of different generations are told apart before either is pushed on
// the stack.
bool SameFunction(lua_State* L, const lua::LuaFunction& a, const lua::LuaFunction& b) {
  if (!a.IsValid() || !b.IsValid() || a.GetReference()->Generation() != b.Generation()) {
    return false;
  }
  try {
    a.Push(L);
    b.Push(L);
  } catch (const std::exception&) {
    lua_settop(L, 0);
    return false;
  }
  // Raw equality compares the function objects themselves and runs no metamethods. Two closures
  // made separately from the same source text can therefore count as different, so a script must
  // keep the function it added in order to remove it.
  const bool same = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return same;
}

// The entry of the function, made on first use (`adding`); null when removing a function
// never added. Entries of closed states are dropped on the way.
ScriptCallback* FindCallback(lua::LuaState& state, const lua::LuaFunction& function, bool adding) {
  auto& list = ScriptCallbacks();
  // Runs on every lookup, adding or not. Erasing shifts later entries down the vector, so a
  // pointer from an earlier lookup must not be used after this one.
  std::erase_if(list, [](const ScriptCallback& each) { return !each.function.IsValid(); });
  // The stack height is noted here and restored on both ways out of the search, so the comparisons
  // leave nothing behind on the caller's stack.
  const int top = lua_gettop(state.Raw());
  for (ScriptCallback& each : list) {
    if (SameFunction(state.Raw(), each.function, function)) {
      lua_settop(state.Raw(), top);
      // Points into the vector, so it holds only until the list next changes. Callers use it at
      // once and do not store it.
      return &each;
    }
  }
  lua_settop(state.Raw(), top);
  // An empty function gets no entry even when adding, so callers must test the result for null in
  // both modes.
  if (!adding || function.IsEmpty()) return nullptr;
  // May reallocate the vector, which moves the entries already there.
  list.push_back({function, Callback(lua::ToAction(function)), 0});
  return &list.back();
}

// Gives up one use and erases the entry with the last one. Null is ignored. The pointer must not
// be used afterwards, since the entry may be gone or another one may have moved into its place.
void Release(ScriptCallback* entry) {
  if (!entry || --entry->uses > 0) return;
  auto& list = ScriptCallbacks();
  // Matched by address, as the entry is a slot of this very vector; no Lua comparison is needed.
  std::erase_if(list, [entry](const ScriptCallback& each) { return &each == entry; });
}

// Builds a new table on each call, as a snapshot. A script that changes the table changes nothing
// in the record until it assigns the table back to Textures.
lua::LuaTable TexturesTable(lua::LuaState& state, const LoadedAtlasInfo& info) {
  lua::LuaTable table = state.NewTable();
  int64_t index = 1;
  // Lua sequences start at 1, so the first texture lands at index 1 and the second at index 2.
  for (const auto& texture : info.Textures) table.Set(index++, lua::Value(texture));
  return table;
}

}  // namespace

// SpriteResourceMgr.Instance (made on first use; nil once destroyed) holds the sprite index,
// the sprite lookups, the atlas loads and the atlas references; see docs/scripting.md.
// Callbacks are Lua functions: LoadAtals(tag, function(atlas) end, hold, isSystemCall),
// AddOnAtlasLoaded(tag, fn) / RemoveOnAtlasLoaded(tag, fn) with the same function, and the
// event OnAtlasUnloaded reads as {Add = fn, Remove = fn, Count = fn, Invoke = fn}.
void RegisterSpriteResourceMgr(lua::LuaState& state) {
  using Mgr = SpriteResourceMgr;
  lua::SharedClassBinder<LoadedAtlasInfo>(state, "LoadedAtlasInfo")
      .Static("New", [] { return std::make_shared<LoadedAtlasInfo>(); })
      .Property(
          "Atlas", [](const LoadedAtlasInfo& info) { return info.Atlas.Get(); },
          [](LoadedAtlasInfo& info, engine::SpriteAtlas* atlas) {
            info.Atlas = engine::Ref<engine::SpriteAtlas>(atlas);
          })
      .Property(
          "RefCount", [](const LoadedAtlasInfo& info) { return info.RefCount; },
          [](LoadedAtlasInfo& info, int32_t count) { info.RefCount = count; })
      .Property(
          "Tag", [](const LoadedAtlasInfo& info) { return info.Tag; },
          [](LoadedAtlasInfo& info, const std::string& tag) { info.Tag = tag; })
      .Property(
          "FirstSpriteName", [](const LoadedAtlasInfo& info) { return info.FirstSpriteName; },
          [](LoadedAtlasInfo& info, const std::string& name) { info.FirstSpriteName = name; })
      .Property(
          "Loading", [](const LoadedAtlasInfo& info) { return info.Loading; },
          [](LoadedAtlasInfo& info, bool loading) { info.Loading = loading; })
      .Property(
          "Textures", [&state](const LoadedAtlasInfo& info) { return TexturesTable(state, info); },
          [](LoadedAtlasInfo& info, const lua::LuaTable& textures) {
            // Assignment replaces the whole list. Clearing comes before the emptiness test, so
            // assigning an empty table leaves the record without textures.
            info.Textures.clear();
            if (textures.IsEmpty()) return;
            const int64_t length = textures.Length();
            for (int64_t i = 1; i <= length; ++i) {
              engine::Object* object = textures.Get(i).AsObject().Get();
              // Entries that are null or of another type are skipped and leave no gap: a table of
              // texture, sprite, texture gives a list of two.
              if (auto* texture = dynamic_cast<engine::Texture2D*>(object)) {
                info.Textures.emplace_back(texture);
              }
            }
          })
      .Property(
          "UnusedTime", [](const LoadedAtlasInfo& info) { return info.UnusedTime; },
          [](LoadedAtlasInfo& info, float stamp) { info.UnusedTime = stamp; })
      .Property("Generation", &LoadedAtlasInfo::Generation)
      .Method("Reset", &LoadedAtlasInfo::Reset);

  lua::ClassBinder<Mgr>(state, "SpriteResourceMgr")
      .StaticField("Instance", &Mgr::Instance)
      .Static("GetInstance", &Mgr::GetInstance)
      .StaticField("ClonePostfix", [] { return std::string(Mgr::ClonePostfix); })
      .StaticField("DefaultResName", [] { return std::string(Mgr::DefaultResName); })
      .StaticField("WattingResName", [] { return std::string(Mgr::WattingResName); })
      .StaticField("UnloadUnusedAtlasTime", [] { return Mgr::UnloadUnusedAtlasTime; })
      .StaticField(
          "NotFoundLog", [] { return Mgr::NotFoundLog; }, [](bool on) { Mgr::NotFoundLog = on; })
      .Static("GetSpriteAtlasDataPath", &Mgr::GetSpriteAtlasDataPath)
      .Static("GetLuaOutletArray",
              [&state](engine::ui::Image* image) {
                const auto outlets = Mgr::GetLuaOutletArray(image);
                // No list gives nil, while a list with nothing in it gives an empty table, so a
                // script can tell the two apart.
                if (!outlets) return lua::Value();
                lua::LuaTable table = state.NewTable();
                int64_t index = 1;
                for (UILuaOutlet* outlet : *outlets) {
                  table.Set(index++, lua::Value(static_cast<engine::Object*>(outlet)));
                }
                return lua::Value(table);
              })
      // The texture and its loader, the output parameter, as a second result (nil after a
      // failure): the script holds the loader while it uses the texture and gives it back with
      // loader:Release(). A loader released at once would take the texture with it.
      .Static("LoadTextureSync",
              [](const std::string& path) {
                std::shared_ptr<AssetFileLoader> loader;
                engine::Texture2D* texture = Mgr::LoadTextureSync(path, loader);
                return std::make_tuple(texture, loader);
              })
      .Property("IsQuitting", &Mgr::IsQuitting)
      .Property("DefaultSprite", &Mgr::DefaultSprite)
      .Property("WattingSprite", &Mgr::WattingSprite)
      .Method("Inited", &Mgr::Inited)
      .Method("EnableSpriteAtlasRequest", &Mgr::EnableSpriteAtlasRequest)
      .Method("ReloadDict", &Mgr::ReloadDict)
      .Method("GetAtlasTag", &Mgr::GetAtlasTag)
      .Method("GetAtlasTagId", &Mgr::GetAtlasTagId)
      .Method("GetSingleSpriteTag", &Mgr::GetSingleSpriteTag)
      .Method("IsInfoExisted", &Mgr::IsInfoExisted)
      .Method("IsInfoExistedByTag", &Mgr::IsInfoExistedByTag)
      .Method("GetSpriteSize",
              [](const Mgr& mgr, const std::string& name) {
                const engine::Vector2 size = mgr.GetSpriteSize(name);
                // The size goes out as two plain numbers: a sprite of 64 by 32 returns 64, 32.
                return std::make_tuple(size.x, size.y);
              })
      .Method("LoadAtals",
              [](Mgr& mgr, const std::string& tag, const lua::LuaFunction& callback, bool hold,
                 bool isSystemCall) {
                // Stays empty when the script gave no function, so the manager sees that there is
                // no callback instead of a wrapper around nothing.
                Mgr::AtlasCallback action;
                if (!callback.IsEmpty()) {
                  // The lambda keeps its own copy of the handle, because the load may finish after
                  // this call has returned. It needs no entry in the callback list, as no binding
                  // here removes it again.
                  action = [callback](engine::SpriteAtlas* atlas) {
                    callback.Call({lua::Value(static_cast<engine::Object*>(atlas))});
                  };
                }
                mgr.LoadAtals(tag, action, hold, isSystemCall);
              })
      .Method("PreloadAtlasAssetBundles", &Mgr::PreloadAtlasAssetBundles)
      .Method("ClearPreloadFlags", &Mgr::ClearPreloadFlags)
      .Method("IsAtlasPreloaded", &Mgr::IsAtlasPreloaded)
      .Method("IsAtlasLoaded", &Mgr::IsAtlasLoaded)
      .Method("IsAtlasLoadedByTag", &Mgr::IsAtlasLoadedByTag)
      .Method("IsAtlasExisted", &Mgr::IsAtlasExisted)
      .Method("IsEquAtlas",
              [](const Mgr& mgr, engine::SpriteAtlas* atlas) { return mgr.IsEquAtlas(atlas); })
      .Method("GetTag",
              [](const Mgr& mgr, engine::Texture2D* texture) { return mgr.GetTag(texture); })
      .Method(
          "FindAtlasByTex",
          [](const Mgr& mgr, engine::Texture2D* texture) { return mgr.FindAtlasByTex(texture); })
      .Method("CheckAtlasByTex",
              [](const Mgr& mgr, engine::Texture2D* texture) { mgr.CheckAtlasByTex(texture); })
      .Method("UpdateContainer", &Mgr::UpdateContainer)
      .Method("AddOnAtlasLoaded",
              [&state](Mgr& mgr, const std::string& tag, const lua::LuaFunction& action) {
                ScriptCallback* entry = FindCallback(state, action, true);
                if (!entry) return;
                // Each add counts, the same function under the same tag included, so each add
                // calls for a remove of its own.
                ++entry->uses;
                mgr.AddOnAtlasLoaded(tag, entry->delegate);
              })
      .Method("RemoveOnAtlasLoaded",
              [&state](Mgr& mgr, const std::string& tag, const lua::LuaFunction& action) {
                // Looks up without creating, so removing a function that was never added does
                // nothing.
                ScriptCallback* entry = FindCallback(state, action, false);
                if (!entry) return;
                // The manager is called before the release, because the release may erase the
                // entry and with it the delegate passed here.
                mgr.RemoveOnAtlasLoaded(tag, entry->delegate);
                Release(entry);
              })
      .Property("OnAtlasUnloaded",
                [&state](Mgr& mgr) {
                  // A script may keep the event table longer than the manager lives. The functions
                  // in it therefore hold a handle and test it on each call, not a bare pointer.
                  engine::Ref<Mgr> self(&mgr);
                  // Each read of the property makes a new table, yet all of them act on the same
                  // event. A function added through one read can be removed through another, since
                  // the lookup goes by the function and not by the table.
                  lua::LuaTable event = state.NewTable();
                  event.Set("Add", lua::MakeLuaFunction(
                                       state, "Add", [&state, self](const lua::LuaFunction& fn) {
                                         ScriptCallback* entry = FindCallback(state, fn, true);
                                         if (!entry || !self) return;
                                         ++entry->uses;
                                         self->OnAtlasUnloaded().Add(entry->delegate);
                                       }));
                  event.Set("Remove",
                            lua::MakeLuaFunction(
                                state, "Remove", [&state, self](const lua::LuaFunction& fn) {
                                  ScriptCallback* entry = FindCallback(state, fn, false);
                                  if (!entry || !self) return;
                                  // A use is given up only when the event really held the
                                  // delegate. A function that was added only under a tag keeps its
                                  // count when a script tries to remove it from this event.
                                  if (self->OnAtlasUnloaded().Remove(entry->delegate))
                                    Release(entry);
                                }));
                  event.Set("Count", lua::MakeLuaFunction(state, "Count", [self] {
                              // Reports 0 once the manager is gone, so a script need not check
                              // first.
                              return self ? self->OnAtlasUnloaded().Count() : 0;
                            }));
                  event.Set("Invoke", lua::MakeLuaFunction(state, "Invoke", [self] {
                              if (self) self->OnAtlasUnloaded().Invoke();
                            }));
                  return event;
                })
      .Method(
          "GetSprite",
          [](const Mgr& mgr, const std::string& name, bool useDefault) {
            // Two forms share one script name: (name, useDefault) and (tag, name, useDefault). The
            // lambdas pick the overloads, as the bare member name would be ambiguous here.
            return mgr.GetSprite(name, useDefault);
          },
          [](const Mgr& mgr, const std::string& tag, const std::string& name, bool useDefault) {
            return mgr.GetSprite(tag, name, useDefault);
          })
      .Method("BindSprite", [](const Mgr& mgr, engine::ui::Image* image,
                               const std::string& name) { mgr.BindSprite(image, name); })
      .Method("AddSprite", &Mgr::AddSprite)
      .Method("ClearMap", &Mgr::ClearMap)
      .Method("ClearAll", &Mgr::ClearAll)
      .Method("GetSpritesCount", &Mgr::GetSpritesCount)
      .Method("UnloadSprite",
              [](Mgr& mgr, const lua::LuaTable& names) { mgr.UnloadSprite(StringsOf(names)); })
      .Method("LoadSpriteSheet", &Mgr::LoadSpriteSheet)
      .Method("RefTag", [](Mgr& mgr, const std::string& tag,
                           const engine::SceneObject* obj) { mgr.RefTag(tag, obj); })
      .Method("UnrefTag", [](Mgr& mgr, const std::string& tag,
                             const engine::SceneObject* obj) { mgr.UnrefTag(tag, obj); })
      .Method("RefContainer",
              [](Mgr& mgr, const lua::LuaTable& tags, const engine::Component* container) {
                // An empty tag table ends here and never reaches the manager; UnrefContainer does
                // the same, which keeps the pair even.
                if (tags.IsEmpty()) return;
                mgr.RefContainer(StringsOf(tags), container);
              })
      .Method("UnrefContainer",
              [](Mgr& mgr, const lua::LuaTable& tags, const engine::Component* container) {
                if (tags.IsEmpty()) return;
                mgr.UnrefContainer(StringsOf(tags), container);
              })
      .Method("SetAtlasRefOnDisable",
              [](Mgr& mgr, const lua::LuaTable& names) {
                // An empty table is dropped, so passing one does not clear the names set earlier.
                if (!names.IsEmpty()) mgr.SetAtlasRefOnDisable(StringsOf(names));
              })
      .Method("IsAtlasRefOnDisable", &Mgr::IsAtlasRefOnDisable)
      .Method("SetAtlasRefExclude",
              [](Mgr& mgr, const lua::LuaTable& names) {
                if (!names.IsEmpty()) mgr.SetAtlasRefExclude(StringsOf(names));
              })
      .Method("IsAtlasRefExclude", &Mgr::IsAtlasRefExclude)
      .Method("GetAtlasInfo", &Mgr::GetAtlasInfo)
      .Method("DebugInfo", &Mgr::DebugInfo)
      .Method("GetDebugInfo", &Mgr::GetDebugInfo);
}

}  // namespace orvessa
