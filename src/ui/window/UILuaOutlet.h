#pragma once

#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "ui/toolkit/KEGUIToolsLookups.h"

namespace orvessa {

// One named part of a window, as set in the window template; scripts get it as the table
// {Name, ComponentType, Object}.
struct ORVESSA_SCRIPT_TABLE OutletInfo {
  // The key under which the part goes into the window table.
  std::string Name;
  // The engine type name of the component to bind when `Object` is a scene object.
  std::string ComponentType;
  // A scene object, a component or an asset; may be none.
  engine::Ref<engine::Object> Object;
};

// The list of a window's named parts, on a part of its template. The window controller and
// KEGUIToolsLookups::BindOutlet put them into the window table; engine-side code looks single
// parts up by name.
//
// Template field "OutletInfos": a list of entries
//   {"Name": "btnOk", "ComponentType": "Button", "Object": <reference>}
// where each member may be left out (empty text, no object) and the reference is written as
// every object reference of a template is.
class UILuaOutlet : public engine::Behaviour {
  ENGINE_COMPONENT(UILuaOutlet)

 public:
  // In the template's order.
  std::vector<OutletInfo> OutletInfos;

  // The component of `type` on the scene object of the entry named `name`. Every entry of
  // that name whose object is a scene object is looked at and the last one decides, so its
  // object must carry the component; none when no such entry exists. Logs nothing.
  engine::Component* GetBindComponent(const std::string& name, const engine::TypeInfo& type) const;
  template <class T>
  T* GetBindComponent(const std::string& name) const {
    return dynamic_cast<T*>(GetBindComponent(name, T::StaticType()));
  }
};

}  // namespace orvessa
