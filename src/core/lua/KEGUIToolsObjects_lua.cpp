#include <stdexcept>
#include <string>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsArguments.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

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
  binder.Static("GetSceneObject", &KEGUITools::GetSceneObject)
      .Static("GetObjTransform", &KEGUITools::GetObjTransform)
      .Static("GetComponentByObj",
              [](Object* object, const std::string& typeName) {
                return KEGUITools::GetComponentByObj(object,
                                                     ComponentType(typeName, "GetComponentByObj"));
              })
      // Appends to the array `ret` (nil: nothing) and gives it back.
      .Static("GetAllChildren",
              [](engine::Transform* trans, const std::string& typeName, const lua::LuaTable& ret) {
                const engine::TypeInfo& type = ComponentType(typeName, "GetAllChildren");
                if (ret.IsEmpty()) return ret;
                std::vector<engine::Component*> found;
                KEGUITools::GetAllChildren(trans, type, &found);
                int64_t index = ret.Length();
                for (engine::Component* component : found) ret.Set(++index, lua::Value(component));
                return ret;
              })
      .Static("FindChild", &KEGUITools::FindChild)
      .Static("FindChildByTag", &KEGUITools::FindChildByTag)
      .Static("GetObjectInChild", &KEGUITools::GetObjectInChild)
      .Static("GetImageInChild", &KEGUITools::GetImageInChild)
      .Static("GetButtonInChild", &KEGUITools::GetButtonInChild)
      .Static("IsExistedInChild", &KEGUITools::IsExistedInChild)
      .Static("FindDummyObj", &KEGUITools::FindDummyObj)
      // Any value: the transform of an interface component, nil for every other value.
      .Static("GetTransform",
              [](const lua::Value& value) {
                return KEGUITools::GetTransform(toolkit_detail::ObjectOrNull(value));
              })
      .Static("GetCurrSceneObj", &KEGUITools::GetCurrSceneObj)
      .Static("IsSceneObjectNull", &KEGUITools::IsSceneObjectNull)
      .Static("IsObjectNull", &KEGUITools::IsObjectNull)
      .Static("IsDetroyComponent", &KEGUITools::IsDetroyComponent);
}

}  // namespace orvessa
