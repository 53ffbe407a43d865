/*
 * Exposes the prefab, bundle, follow and curve calls of KEGUITools to Lua by chaining them onto
 * the class binder it is given. Calls whose C++ signature suits scripts are bound by member
 * pointer; the rest go through lambdas that take loose engine objects, turn them into checked
 * transforms or scene objects, and then forward to the toolkit. The checks run before the toolkit
 * is entered, so a wrong argument stops the call with nothing done yet. The binder belongs to the
 * caller and is only extended here.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "camera/ZoomCurveType.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsArguments.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "resources/loaders/typed/KLuaProgressLoader_lua.h"

namespace orvessa {

namespace {

using engine::Object;
using engine::SceneObject;
using toolkit_detail::OptionalTransformArgument;
using toolkit_detail::TransformArgument;

// The template argument of CreatePrefabInstance: a scene object, or a transform standing for
// its object; anything else, nil included, is Lua's argument error.
SceneObject& TemplateArgument(Object* value, int position, const char* function) {
  // The alive test comes with the cast because a script can still hold an object that the engine
  // has destroyed. Such an object does not return here but goes on to the transform check below.
  if (auto* object = dynamic_cast<SceneObject*>(value); object && object->IsAlive()) return *object;
  // A transform given as the template stands for the object it sits on, so a script may pass
  // either one and get the same instance.
  return *TransformArgument(value, position, function).GetSceneObject();
}

}  // namespace

// Transforms and templates the calls act on are checked: a wrong kind (and nil where the call
// has no complaint of its own) is Lua's argument error, never a crash.
void BindKEGUIToolsTemplates(lua::ClassBinder<>& binder) {
  // The getter builds a std::string on each read, so the script receives its own text.
  binder.StaticField("UIPrefabName", [] { return std::string(KEGUITools::UIPrefabName); })
      .Static("SetPrefabContainer",
              [](Object* trans, const std::string& path, const lua::LuaFunction& callback) {
                // The number is the argument's place in the Lua call, counted from 1, and the text
                // is the script name; both end up in the error message. Keep them in step with the
                // lambda's parameters when these change. The optional form lets nil through to the
                // toolkit, which has its own answer to a missing transform.
                KEGUITools::SetPrefabContainer(
                    OptionalTransformArgument(trans, 1, "SetPrefabContainer"), path, callback);
              })
      .Static("RefreshPrefabContainer", &KEGUITools::RefreshPrefabContainer)
      .Static("SetPrefabHud",
              [](Object* trans, const std::string& path) {
                return KEGUITools::SetPrefabHud(OptionalTransformArgument(trans, 1, "SetPrefabHud"),
                                                path);
              })
      .Static("SetHeroModelByPath",
              [](Object* trans, const std::string& path) {
                KEGUITools::SetHeroModelByPath(
                    OptionalTransformArgument(trans, 1, "SetHeroModelByPath"), path);
              })
      .Static("SetPrefabUI", &KEGUITools::SetPrefabUI)
      .Static("SetPrefabUI2", &KEGUITools::SetPrefabUI2)
      .Static("SetPrefabSprite", &KEGUITools::SetPrefabSprite)
      .Static("SetPrefabOnCleanCall", &KEGUITools::SetPrefabOnCleanCall)
      .Static("GetOrAddUIPrefab", &KEGUITools::GetOrAddUIPrefab)
      .Static("CreatePrefabInstance",
              [](Object* prefab, Object* parent, bool needResetInitPos) {
                // The two arguments follow different rules: the template must exist, while the
                // parent may be nil.
                return KEGUITools::CreatePrefabInstance(
                    TemplateArgument(prefab, 1, "CreatePrefabInstance"),
                    OptionalTransformArgument(parent, 2, "CreatePrefabInstance"), needResetInitPos);
              })
      .Static("LoadUIBundle",
              [](const std::string& path, Object* parent, bool needResetInitPos) {
                return KEGUITools::LoadUIBundle(
                    path, OptionalTransformArgument(parent, 2, "LoadUIBundle"), needResetInitPos);
              })
      .Static("UnloadUIBundle",
              [](Object* parent) {
                // The toolkit takes this transform by reference, so nil cannot be passed on and is
                // refused here, unlike the optional parent of LoadUIBundle.
                KEGUITools::UnloadUIBundle(TransformArgument(parent, 1, "UnloadUIBundle"));
              })
      .Static("GetCloneCache",
              [](Object* trans) {
                return KEGUITools::GetCloneCache(TransformArgument(trans, 1, "GetCloneCache"));
              })
      .Static("ResourceMgrInstantiateAsyncSlack", &KEGUITools::ResourceMgrInstantiateAsyncSlack)
      .Static(
          "SetHUDFollow",
          [](SceneObject* uiObject, SceneObject* worldObject, const engine::Vector3& offset) {
            // Three forms share one script name: two objects with an offset, two objects alone,
            // and an object with a fixed point. The lambdas spell out each form because a plain
            // pointer to an overloaded member would be ambiguous.
            KEGUITools::SetHUDFollow(uiObject, worldObject, offset);
          },
          [](SceneObject* uiObject, SceneObject* worldObject) {
            KEGUITools::SetHUDFollow(uiObject, worldObject);
          },
          [](SceneObject* uiObject, const engine::Vector3& point) {
            KEGUITools::SetHUDFollow(uiObject, point);
          })
      .Static("SetPopFollow", &KEGUITools::SetPopFollow)
      .Static("OpenLuaProgressLoader", &KEGUITools::OpenLuaProgressLoader)
      .Static("SetHudCurve", &KEGUITools::SetHudCurve)
      .Static("SetUIElemCurve", &KEGUITools::SetUIElemCurve)
      // The positions: an array of vectors or nil; an entry of another kind is an argument
      // error.
      .Static("SetDungeonsLayOutByIndex",
              [](int32_t index, const std::string& nameOrPath, const lua::LuaTable& positions) {
                // A nil argument arrives as an empty table handle and is handed on as a null
                // pointer, which keeps "no positions given" distinct from a list of points.
                if (positions.IsEmpty()) {
                  KEGUITools::SetDungeonsLayOutByIndex(index, nameOrPath, nullptr);
                  return;
                }
                // The vector lives until the end of this lambda, so the pointer passed below is
                // good only for the duration of the call.
                const std::vector<engine::Vector3> points =
                    Vector3sOf(positions, 3, "SetDungeonsLayOutByIndex");
                KEGUITools::SetDungeonsLayOutByIndex(index, nameOrPath, &points);
              })
      .Static("SetInfoObj", &KEGUITools::SetInfoObj);
}

}  // namespace orvessa
