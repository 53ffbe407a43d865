#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

class KLuaProgressLoader;
enum class ZoomCurveType : int32_t;

// The static toolkit's templates family: template containers, interface bundles, clone caches,
// followers of the HUD and the progress loaders of the scripts. Its members are statics of the
// scripts' "KEGUITools" table, bound in KEGUIToolsTemplates_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsTemplates {
 public:
  KEGUIToolsTemplates() = delete;

  // --- templates ---
  // Template paths from the scripts must stay inside the assets: any other path is refused
  // with one warning and the call does nothing (an empty path, which clears, is allowed).

  // The child that GetOrAddUIPrefab keeps its instance under.
  static constexpr const char* UIPrefabName = "_PrefabUI";

  // The transform's PrefabContainer (never added) takes the callback (none without a
  // function), the path, clears and refreshes. No transform: the Lua error
  // "SetPrefabContainer failed, param 1# is null!\n"; no container: the Lua debug print
  // "Not found PrefabContainer in transform:" + hierarchy path.
  static void SetPrefabContainer(engine::Transform* trans, const std::string& path,
                                 const lua::LuaFunction& callback);
  // The object's PrefabContainer, when present, refreshes.
  static void RefreshPrefabContainer(engine::SceneObject* object);
  // Loads the HUD template through the object's HudContainer (added when missing); the
  // instance when it was made during the call, else null. No transform: the Lua debug print
  // "Not found SetPrefabHud in transform!".
  static engine::SceneObject* SetPrefabHud(engine::Transform* trans, const std::string& path);
  // The transform's HeroShowContainer loads the model at the path; none: the Lua debug print
  // "Not found HeroShowContainer in transform:" + hierarchy path.
  static void SetHeroModelByPath(engine::Transform* trans, const std::string& path);
  // Puts the template into the object's PrefabUIContainer (added when missing). Nothing when
  // the container already shows or loads the path (the earlier callback stays); otherwise
  // the callback becomes the function (none without one) and the container refreshes. No
  // transform: the Lua debug print "SetPrefabUI failed. not found Transform, p=<path>".
  static void SetPrefabUI(engine::Object* object, const std::string& path, bool useAsync,
                          const lua::LuaFunction& callback);
  // As SetPrefabUI, synchronous, the callback left as it is.
  static void SetPrefabUI2(engine::Object* object, const std::string& path);
  // As SetPrefabUI, synchronous, with the callback cleared and clean-on-disable on; a failure
  // on the way goes to the scripts' "errord" instead of the calling script.
  static void SetPrefabSprite(engine::Object* object, const std::string& path);
  // The object's PrefabUIContainer (added when missing) cleans on disable, and calls the
  // function with no value at its next disable. No object: the Lua debug print
  // "SetPrefabUI failed. not found PrefabUIContainer, go:".
  static void SetPrefabOnCleanCall(engine::SceneObject* object, const lua::LuaFunction& callback);
  // Keeps one instance of the template in the PrefabUIContainer of the root's child
  // "_PrefabUI" (made when missing). A new path loads asynchronously and calls the function
  // with the instance; the same path calls it at once with the current instance, or, while
  // that is still loading, writes "UIPrefab not found clone object, <child's path>" to the
  // scripts' log. No root: "Not found Transform root, in GetOrAddUIPrefab".
  static void GetOrAddUIPrefab(engine::Object* root, const std::string& path,
                               const lua::LuaFunction& callback);
  // A copy of the template under the parent, local values kept; with `needResetInitPos`
  // false the template's local position and rotation are written onto it again.
  static engine::SceneObject* CreatePrefabInstance(engine::SceneObject& prefab,
                                                   engine::Transform* parent,
                                                   bool needResetInitPos);
  // Loads the interface template synchronously (through the asset cache when interface
  // templates come from it, else from its own bundle, whose loader the instance then keeps)
  // and returns an active instance under the parent. With a parent, its images join the
  // atlas bookkeeping. Not found: the error "Not found Prefabs:<path>" and null.
  static engine::SceneObject* LoadUIBundle(const std::string& path, engine::Transform* parent,
                                           bool needResetInitPos);
  // Gives the parent's pooled children (those carrying PrefabPoolItem) back to their pool,
  // last first; other children stay.
  static void UnloadUIBundle(engine::Transform& parent);
  // The "UICloneCache" child of the window the transform belongs to, made (with an inactive
  // child "Root", both on the layer "Cached No Draw") when missing; outside every window the
  // scene's "UICloneCache" object, or null.
  static engine::SceneObject* GetCloneCache(engine::Transform& trans);
  // An instance in a later frame within the cache's per-frame limit; the function, when
  // given, receives it.
  static void ResourceMgrInstantiateAsyncSlack(const std::string& path,
                                               const lua::LuaFunction& callback);
  // The interface object's UIFollowObject follows the world object with the offset; a
  // missing world object clears the target (the offset stays). An interface object without a
  // follower: a warning line, nothing else (for every form).
  static void SetHUDFollow(engine::SceneObject* uiObject, engine::SceneObject* worldObject,
                           const engine::Vector3& offset);
  static void SetHUDFollow(engine::SceneObject* uiObject, engine::SceneObject* worldObject);
  // A point other than (0, 0, 0) becomes the followed point (the target stays); (0, 0, 0)
  // clears the target.
  static void SetHUDFollow(engine::SceneObject* uiObject, const engine::Vector3& point);
  // With a UIPopupLayout on the pop-up and a UIFollowObject on the target: the offset,
  // truncated to integers, and the follower go to the layout, which refreshes.
  static void SetPopFollow(engine::Object* popup, engine::Object* target,
                           const engine::Vector2& offset);
  // A loader whose progress is read from `procFunc(owner)` every `interval` seconds of game
  // time (every frame for 0 or less) and which completes once that reaches 1; loaders of one
  // name are shared. The script holds the loader and releases it.
  static std::shared_ptr<KLuaProgressLoader> OpenLuaProgressLoader(const std::string& name,
                                                                   const lua::LuaFunction& procFunc,
                                                                   const lua::Value& owner,
                                                                   float interval);
  // The object's LodScaleAndOffset takes the curve type: index 2 as its offset curve, any other
  // index as its scale curve. Null: the Lua warning "SetHudCurve failed. not found object
  // param 1#."; no component: "SetHudCurve failed. not found compenent param 1#.".
  static void SetHudCurve(engine::Object* object, ZoomCurveType curve, int index);
  // The object's LodUIElement takes the curve type; none: the Lua warning
  // "SetUIElemCurve failed. not found param 1#.".
  static void SetUIElemCurve(engine::Object* object, ZoomCurveType curve);
  // The first active DungeonsLayOut on the active scene object of that name or path, or below
  // it, lays its panel out: index -1 at the given positions, any other index at its preset
  // layout of that index (the positions are then not used). No such object: nothing; no
  // layout on it: a warning line.
  static void SetDungeonsLayOutByIndex(int32_t index, const std::string& nameOrPath,
                                       const std::vector<engine::Vector3>* positions);
  // The scene's number pop-up spawner (Create) shows the number with its critical part; none:
  // a warning line.
  static void SetInfoObj(int32_t number, int32_t crit);
};

}  // namespace orvessa
