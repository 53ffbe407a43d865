#include "ui/toolkit/KEGUIToolsLookups.h"

#include <typeinfo>
#include <vector>

#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UILuaOutlet.h"

namespace orvessa {

namespace {

// With lazy atlas binding the atlas manager binds sprites and atlases itself, so an outlet
// naming one exactly (not a kind derived from it) is left to it.
bool IsBoundLazily(const engine::Object& object) {
  if (AppDefine::AtlasMode != 1) return false;
  const std::type_info& kind = typeid(object);
  return kind == typeid(engine::Sprite) || kind == typeid(engine::SpriteAtlas);
}

// The part's component named by an outlet entry's type text. The placement components are
// taken directly; any other text goes through the type registry (an unknown name finds
// nothing).
engine::Component* ComponentOfType(const engine::SceneObject& part, const std::string& type) {
  if (type == engine::Transform::StaticType().Name()) return part.GetTransform();
  if (type == engine::ui::RectTransform::StaticType().Name()) {
    return part.GetComponent<engine::ui::RectTransform>();
  }
  return part.GetComponent(type);
}

}  // namespace

lua::LuaTable KEGUIToolsLookups::GetBaseUILua(const engine::Transform* transform) {
  for (const engine::Transform* node = transform; node; node = node->GetParent()) {
    if (const auto* controller = node->GetSceneObject()->GetComponent<LuaUIController>()) {
      return controller->GetLua();
    }
  }
  return {};
}

int KEGUIToolsLookups::BindOutlet(const lua::LuaTable& table, engine::Object* owner) {
  const engine::Ref<engine::SceneObject> object(KEGUIToolsObjects::GetSceneObject(owner));
  if (!object) {
    KEGUITools::LuaLog("Error in BindOutlet, param 2 (owner) is null.");
    return 0;
  }
  const UILuaOutlet* outlet = object->GetComponent<UILuaOutlet>();
  if (!outlet) return 0;
  if (table.IsEmpty()) {
    KEGUITools::LuaLog("Error in BindOutlet, param 1 (table) is null.");
    return 0;
  }
  // A copy: storing into the table may run script code (a __newindex) that changes or
  // destroys the outlet.
  const std::vector<OutletInfo> entries = outlet->OutletInfos;
  int count = 0;
  for (const OutletInfo& entry : entries) {
    engine::Object* target = entry.Object.Get();
    if (!target || IsBoundLazily(*target)) continue;
    ++count;
    const auto* part = dynamic_cast<const engine::SceneObject*>(target);
    if (!part) {
      table.Set(entry.Name, lua::Value(target));
      continue;
    }
    if (engine::Component* component = ComponentOfType(*part, entry.ComponentType)) {
      table.Set(entry.Name, lua::Value(component));
    } else {
      Log::Error("Get null by GetComponet() by Type:{0},{1}, obj:{2}", entry.Name,
                 entry.ComponentType, KEGUITools::GetHierarchy(object.Get()));
    }
  }
  return count;
}

}  // namespace orvessa
