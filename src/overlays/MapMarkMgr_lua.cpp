/*
 * Registers MapMarkMgr and its two enums with the Lua state, so that scripts can drive the marks
 * through the class table. Most calls are bound straight to static methods, which look up the
 * instance themselves where they need it, while GetMarkObj needs a manager object to be called on.
 * The settings are read and written through small functions on the same static variables that
 * SetCfg fills.
 */
#include <optional>
#include <string>

#include "overlays/MapMarkMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A component singleton whose operations, but GetMarkObj, are on the class table; the colour
// settings are static fields read and assigned as values (nil for a colour that is none).
void RegisterMapMarkMgr(lua::LuaState& state) {
  using M = MapMarkMgr;
  using Text = std::optional<std::string>;
  // The strings are the names scripts use, odd spellings included, so changing one breaks the
  // scripts that use it even though the C++ still builds. Instance has a getter only and asks for
  // the manager on each read. Assigning a colour here stores the text as it is, without the kind
  // check and log line of SetCfg, and a text that does not parse yields white in
  // GetSelectCircleColorByRelation.
  lua::ClassBinder<M>(state, "MapMarkMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .StaticField(
          "SelectCircleColorGreenHex", [] { return M::SelectCircleColorGreenHex; },
          [](const Text& text) { M::SelectCircleColorGreenHex = text; })
      .StaticField(
          "SelectCircleColorBlueHex", [] { return M::SelectCircleColorBlueHex; },
          [](const Text& text) { M::SelectCircleColorBlueHex = text; })
      .StaticField(
          "SelectCircleColorRedHex", [] { return M::SelectCircleColorRedHex; },
          [](const Text& text) { M::SelectCircleColorRedHex = text; })
      .StaticField(
          "SelectCircleColorWitheHex", [] { return M::SelectCircleColorWitheHex; },
          [](const Text& text) { M::SelectCircleColorWitheHex = text; })
      .StaticField(
          "SelectCircleOneKilometreToWorldUnit",
          [] { return M::SelectCircleOneKilometreToWorldUnit; },
          [](float value) { M::SelectCircleOneKilometreToWorldUnit = value; })
      .Static("SetCfg", &M::SetCfg)
      .Static("GetSelectCircleColorByRelation", &M::GetSelectCircleColorByRelation)
      .Static("ServerTypeToElementTagType", &M::ServerTypeToElementTagType)
      .Method("GetMarkObj", &M::GetMarkObj)
      .Static("ShowTroopsPathEndPoint", &M::ShowTroopsPathEndPoint)
      .Static("ShowTroopsPathEndByTarget", &M::ShowTroopsPathEndByTarget)
      .Static("ShowTroopsSelecedTargetEffect", &M::ShowTroopsSelecedTargetEffect)
      .Static("ShowDynamicMarkByPosition", &M::ShowDynamicMarkByPosition)
      .Static("ShowDynamicMarkByID", &M::ShowDynamicMarkByID)
      .Static("ShowDynamicMarkByTransform", &M::ShowDynamicMarkByTransform)
      .Static("ShowSelectMapObjectMark", &M::ShowSelectMapObjectMark)
      .Static("MultiSelectSelfTroops", &M::MultiSelectSelfTroops)
      .Static("ReleaseMultiSelectSelfTroops", &M::ReleaseMultiSelectSelfTroops)
      .Static("ReleaseMultiSelectSelfTroopsByID", &M::ReleaseMultiSelectSelfTroopsByID)
      .Static("HideDynamicMarkByMarkType", &M::HideDynamicMarkByMarkType)
      .Static("HideAllDynamicMark", &M::HideAllDynamicMark)
      .Static("HideDynamicMarkByObj", &M::HideDynamicMarkByObj)
      .Static("HideOnFingerUp", &M::HideOnFingerUp);
  using T = M::EnumMarkType;
  // The list is written by hand, so a new mark type stays unknown to scripts until it is added
  // here. The values double as child indices of the manager's object, so they cannot be renumbered
  // on their own.
  lua::BindEnum<T>(state, "MapMarkMgr.EnumMarkType",
                   {{"PathArrow", T::PathArrow},
                    {"TroopsTargetArrow", T::TroopsTargetArrow},
                    {"TroopsSelected", T::TroopsSelected},
                    {"TroopsSelected_QueueUI", T::TroopsSelected_QueueUI},
                    {"TroopsTargetMapElemSelected", T::TroopsTargetMapElemSelected},
                    {"NotTroopsSelected", T::NotTroopsSelected}});
  using S = EnumServerMapElemType;
  // Scripts can give these values as the serverType of a selection table, where
  // ServerTypeToElementTagType turns them into a tag.
  lua::BindEnum<S>(state, "EnumServerMapElemType",
                   {{"HOME", S::HOME},
                    {"ARMY", S::ARMY},
                    {"MINE", S::MINE},
                    {"MONSTOR", S::MONSTOR},
                    {"INVESTIGATE", S::INVESTIGATE},
                    {"BARBARIAN_WALl", S::BARBARIAN_WALl},
                    {"ALLI_BUILDING", S::ALLI_BUILDING},
                    {"NEUTRUAL_BUILDING", S::NEUTRUAL_BUILDING},
                    {"ALLI_MINE", S::ALLI_MINE},
                    {"TRUNK", S::TRUNK},
                    {"HOLY_SPRING", S::HOLY_SPRING}});
}

}  // namespace orvessa
