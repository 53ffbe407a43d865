/*
 * Registers the functions of KEGUIToolsTemplates on the class binder it is given, under the names
 * scripts call. Functions whose parameters the binder can convert are bound directly. Those that
 * need a transform or a template object go through small lambdas, which turn the script's loose
 * object into the required kind or raise Lua's argument error before the toolkit function runs.
 * The optional form of that check lets nil through to functions that handle a null pointer, and
 * the strict form guards those that take a reference.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "camera/ZoomCurveType.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "resources/loaders/typed/KLuaProgressLoader_lua.h"
#include "ui/toolkit/KEGUIToolsArguments.h"
#include "ui/toolkit/KEGUIToolsTemplates.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

namespace {

using engine::Object;
using engine::SceneObject;
using toolkit_detail::OptionalTransformArgument;
using toolkit_detail::TransformArgument;

// The template argument of CreatePrefabInstance: a scene object, or a transform standing for
// its object; anything else, nil included, is Lua's argument error.
SceneObject& TemplateArgument(Object* value, int position, const char* function) {
  // The cast gives null for nil and for objects of another kind, so both go on to the next line,
  // as does a scene object that has been destroyed.
  if (auto* object = dynamic_cast<SceneObject*>(value); object && object->IsAlive()) return *object;
  // Returns a reference, so a value that is no usable transform has to end in the argument error
  // inside TransformArgument; there is no null for the caller to test.
  return *TransformArgument(value, position, function).GetSceneObject();
}

}  // namespace

// Transforms and templates the calls act on are checked: a wrong kind (and nil where the call
// has no complaint of its own) is Lua's argument error, never a crash.
void BindKEGUIToolsTemplates(lua::ClassBinder<>& binder) {
  binder.StaticField("UIPrefabName", [] { return std::string(KEGUIToolsTemplates::UIPrefabName); })
      .Static("SetPrefabContainer",
              [](Object* trans, const std::string& path, const lua::LuaFunction& callback) {
                // The number and the name are there for the error text: they tell the script which
                // argument of which function was wrong. Nil passes as a null transform, so that
                // SetPrefabContainer can write its own complaint.
                KEGUIToolsTemplates::SetPrefabContainer(
                    OptionalTransformArgument(trans, 1, "SetPrefabContainer"), path, callback);
              })
      .Static("RefreshPrefabContainer", &KEGUIToolsTemplates::RefreshPrefabContainer)
      .Static("SetPrefabHud",
              [](Object* trans, const std::string& path) {
                return KEGUIToolsTemplates::SetPrefabHud(
                    OptionalTransformArgument(trans, 1, "SetPrefabHud"), path);
              })
      .Static("SetHeroModelByPath",
              [](Object* trans, const std::string& path) {
                KEGUIToolsTemplates::SetHeroModelByPath(
                    OptionalTransformArgument(trans, 1, "SetHeroModelByPath"), path);
              })
      .Static("SetPrefabUI", &KEGUIToolsTemplates::SetPrefabUI)
      .Static("SetPrefabUI2", &KEGUIToolsTemplates::SetPrefabUI2)
      .Static("SetPrefabSprite", &KEGUIToolsTemplates::SetPrefabSprite)
      .Static("SetPrefabOnCleanCall", &KEGUIToolsTemplates::SetPrefabOnCleanCall)
      .Static("GetOrAddUIPrefab", &KEGUIToolsTemplates::GetOrAddUIPrefab)
      .Static("CreatePrefabInstance",
              [](Object* prefab, Object* parent, bool needResetInitPos) {
                // The template is dereferenced without a test in CreatePrefabInstance, so it needs
                // the strict check. The parent may be nil, which gives an instance without a
                // parent.
                return KEGUIToolsTemplates::CreatePrefabInstance(
                    TemplateArgument(prefab, 1, "CreatePrefabInstance"),
                    OptionalTransformArgument(parent, 2, "CreatePrefabInstance"), needResetInitPos);
              })
      .Static("LoadUIBundle",
              [](const std::string& path, Object* parent, bool needResetInitPos) {
                // The position counts the script's arguments, and the path is the first, so the
                // parent is number 2. A nil parent is accepted and also skips the atlas
                // registration.
                return KEGUIToolsTemplates::LoadUIBundle(
                    path, OptionalTransformArgument(parent, 2, "LoadUIBundle"), needResetInitPos);
              })
      .Static("UnloadUIBundle",
              [](Object* parent) {
                // UnloadUIBundle takes a reference and has no complaint for a missing parent, so
                // nil must be stopped here as an argument error.
                KEGUIToolsTemplates::UnloadUIBundle(TransformArgument(parent, 1, "UnloadUIBundle"));
              })
      .Static(
          "GetCloneCache",
          [](Object* trans) {
            return KEGUIToolsTemplates::GetCloneCache(TransformArgument(trans, 1, "GetCloneCache"));
          })
      .Static("ResourceMgrInstantiateAsyncSlack",
              &KEGUIToolsTemplates::ResourceMgrInstantiateAsyncSlack)
      .Static(
          "SetHUDFollow",
          [](SceneObject* uiObject, SceneObject* worldObject, const engine::Vector3& offset) {
            // The name has three overloads, so a plain member pointer would be ambiguous; each
            // lambda picks one through its parameter types. Two of the forms take two arguments
            // and differ only in the second, a scene object or a vector.
            KEGUIToolsTemplates::SetHUDFollow(uiObject, worldObject, offset);
          },
          [](SceneObject* uiObject, SceneObject* worldObject) {
            KEGUIToolsTemplates::SetHUDFollow(uiObject, worldObject);
          },
          [](SceneObject* uiObject, const engine::Vector3& point) {
            KEGUIToolsTemplates::SetHUDFollow(uiObject, point);
          })
      .Static("SetPopFollow", &KEGUIToolsTemplates::SetPopFollow)
      .Static("OpenLuaProgressLoader", &KEGUIToolsTemplates::OpenLuaProgressLoader)
      .Static("SetHudCurve", &KEGUIToolsTemplates::SetHudCurve)
      .Static("SetUIElemCurve", &KEGUIToolsTemplates::SetUIElemCurve)
      // The positions: an array of vectors or nil; an entry of another kind is an argument
      // error.
      .Static("SetDungeonsLayOutByIndex",
              [](int32_t index, const std::string& nameOrPath, const lua::LuaTable& positions) {
                // No list becomes a null pointer rather than an empty vector, so the layout can
                // tell that no positions were given.
                if (positions.IsEmpty()) {
                  KEGUIToolsTemplates::SetDungeonsLayOutByIndex(index, nameOrPath, nullptr);
                  return;
                }
                // Converted completely before the panel is looked up: a wrong entry raises the
                // error for argument 3 while the layout is still unchanged. The vector is a local,
                // so the pointer passed on is valid just for the duration of the call.
                const std::vector<engine::Vector3> points =
                    Vector3sOf(positions, 3, "SetDungeonsLayOutByIndex");
                KEGUIToolsTemplates::SetDungeonsLayOutByIndex(index, nameOrPath, &points);
              })
      .Static("SetInfoObj", &KEGUIToolsTemplates::SetInfoObj);
}

}  // namespace orvessa
