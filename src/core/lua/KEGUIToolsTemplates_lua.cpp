#include <string>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsArguments.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using engine::Object;
using engine::SceneObject;
using toolkit_detail::TransformArgument;

// A transform passed where the call has its own complaint for none: null for nil, a
// transform (or rectangle transform) as itself, any other kind Lua's argument error.
engine::Transform* OptionalTransform(Object* value, int position, const char* function) {
  if (!value || !value->IsAlive()) return nullptr;
  return &TransformArgument(value, position, function);
}

// The template argument of CreatePrefabInstance: a scene object, or a transform standing for
// its object; anything else, nil included, is Lua's argument error.
SceneObject& TemplateArgument(Object* value, int position, const char* function) {
  if (auto* object = dynamic_cast<SceneObject*>(value); object && object->IsAlive()) return *object;
  return *TransformArgument(value, position, function).GetSceneObject();
}

}  // namespace

// Transforms and templates the calls act on are checked: a wrong kind (and nil where the call
// has no complaint of its own) is Lua's argument error, never a crash.
void BindKEGUIToolsTemplates(lua::ClassBinder<>& binder) {
  binder.StaticField("UIPrefabName", [] { return std::string(KEGUITools::UIPrefabName); })
      .Static("SetPrefabContainer",
              [](Object* trans, const std::string& path, const lua::LuaFunction& callback) {
                KEGUITools::SetPrefabContainer(OptionalTransform(trans, 1, "SetPrefabContainer"),
                                               path, callback);
              })
      .Static("RefreshPrefabContainer", &KEGUITools::RefreshPrefabContainer)
      .Static("SetPrefabHud",
              [](Object* trans, const std::string& path) {
                return KEGUITools::SetPrefabHud(OptionalTransform(trans, 1, "SetPrefabHud"), path);
              })
      .Static("SetHeroModelByPath",
              [](Object* trans, const std::string& path) {
                KEGUITools::SetHeroModelByPath(OptionalTransform(trans, 1, "SetHeroModelByPath"),
                                               path);
              })
      .Static("SetPrefabUI", &KEGUITools::SetPrefabUI)
      .Static("SetPrefabUI2", &KEGUITools::SetPrefabUI2)
      .Static("SetPrefabSprite", &KEGUITools::SetPrefabSprite)
      .Static("SetPrefabOnCleanCall", &KEGUITools::SetPrefabOnCleanCall)
      .Static("GetOrAddUIPrefab", &KEGUITools::GetOrAddUIPrefab)
      .Static("CreatePrefabInstance",
              [](Object* prefab, Object* parent, bool needResetInitPos) {
                return KEGUITools::CreatePrefabInstance(
                    TemplateArgument(prefab, 1, "CreatePrefabInstance"),
                    OptionalTransform(parent, 2, "CreatePrefabInstance"), needResetInitPos);
              })
      .Static("LoadUIBundle",
              [](const std::string& path, Object* parent, bool needResetInitPos) {
                return KEGUITools::LoadUIBundle(path, OptionalTransform(parent, 2, "LoadUIBundle"),
                                                needResetInitPos);
              })
      .Static("UnloadUIBundle",
              [](Object* parent) {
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
            KEGUITools::SetHUDFollow(uiObject, worldObject, offset);
          },
          [](SceneObject* uiObject, SceneObject* worldObject) {
            KEGUITools::SetHUDFollow(uiObject, worldObject);
          },
          [](SceneObject* uiObject, const engine::Vector3& point) {
            KEGUITools::SetHUDFollow(uiObject, point);
          })
      .Static("SetPopFollow", &KEGUITools::SetPopFollow);
}

}  // namespace orvessa
