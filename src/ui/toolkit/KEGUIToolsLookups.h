#pragma once

#include "core/Internal.h"
#include "platform/lua/LuaTable.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace orvessa {

// The static toolkit's script-table lookups through the windows: a window's table from its
// controller and the parts a window's outlet lists. Its members are statics of the scripts'
// "KEGUITools" table, bound in KEGUIToolsLookups_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsLookups {
 public:
  KEGUIToolsLookups() = delete;

  // The window table of the window the transform belongs to: the table of the LuaUIController
  // on the transform's object or on its nearest ancestor carrying one (empty while that
  // controller has none); empty when no object up to the root carries a controller.
  static lua::LuaTable GetBaseUILua(const engine::Transform* transform);
  // Stores the parts listed by the UILuaOutlet on the owner's scene object into `table`,
  // each under its entry's name, and returns how many entries were taken. An entry without
  // an object is skipped, as is a sprite or sprite atlas while AppDefine::AtlasMode is 1
  // (images bind those lazily). A scene object gives its component named by the entry's type
  // ("Transform" and "RectTransform" its own); when it has none, an error line
  // "Get null by GetComponet() by Type:<name>,<type>, obj:<owner's GetHierarchy>" and nothing
  // is stored, though the entry counts. Any other object is stored itself. No owner's scene
  // object: "Error in BindOutlet, param 2 (owner) is null." goes to the scripts' log (as
  // LuaLog) and 0 comes back. An owner without an outlet gives 0; one with an outlet but no
  // table to fill: "Error in BindOutlet, param 1 (table) is null." and 0.
  static int BindOutlet(const lua::LuaTable& table, engine::Object* owner);
};

}  // namespace orvessa
