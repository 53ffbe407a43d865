#include <stdexcept>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/toolkit/KEGUIToolsArguments.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

namespace {

// A component type by its registered name; an unknown name is an error for the script.
const engine::TypeInfo& ComponentType(const std::string& typeName, const char* function) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
  if (!type) throw std::invalid_argument(std::string(function) + ": no type " + typeName);
  return *type;
}

}  // namespace

// Object arguments take any engine object (nil and destroyed ones read as null); scene-object
// arguments of the path lookups must be scene objects.
void BindKEGUIToolsObjects(lua::ClassBinder<>& binder) {
  using engine::Object;
  binder.Static("GetSceneObject", &KEGUIToolsObjects::GetSceneObject)
      .Static("GetObjTransform", &KEGUIToolsObjects::GetObjTransform)
      .Static("GetComponentByObj",
              [](Object* object, const std::string& typeName) {
                return KEGUIToolsObjects::GetComponentByObj(
                    object, ComponentType(typeName, "GetComponentByObj"));
              })
      // Appends to the array `ret` (nil: nothing) and gives it back.
      .Static("GetAllChildren",
              [](engine::Transform* trans, const std::string& typeName, const lua::LuaTable& ret) {
                const engine::TypeInfo& type = ComponentType(typeName, "GetAllChildren");
                if (ret.IsEmpty()) return ret;
                std::vector<engine::Component*> found;
                KEGUIToolsObjects::GetAllChildren(trans, type, &found);
                int64_t index = ret.Length();
                for (engine::Component* component : found) ret.Set(++index, lua::Value(component));
                return ret;
              })
      .Static("FindChild", &KEGUIToolsObjects::FindChild)
      .Static("FindChildByTag", &KEGUIToolsObjects::FindChildByTag)
      .Static("GetObjectInChild", &KEGUIToolsObjects::GetObjectInChild)
      .Static("GetImageInChild", &KEGUIToolsObjects::GetImageInChild)
      .Static("GetButtonInChild", &KEGUIToolsObjects::GetButtonInChild)
      .Static("IsExistedInChild", &KEGUIToolsObjects::IsExistedInChild)
      .Static("FindDummyObj", &KEGUIToolsObjects::FindDummyObj)
      // Any value: the transform of an interface component, nil for every other value.
      .Static("GetTransform",
              [](const lua::Value& value) {
                return KEGUIToolsObjects::GetTransform(toolkit_detail::ObjectOrNull(value));
              })
      .Static("GetCurrSceneObj", &KEGUIToolsObjects::GetCurrSceneObj)
      .Static("IsSceneObjectNull", &KEGUIToolsObjects::IsSceneObjectNull)
      .Static("IsObjectNull", &KEGUIToolsObjects::IsObjectNull)
      .Static("IsDetroyComponent", &KEGUIToolsObjects::IsDetroyComponent);
}

}  // namespace orvessa
