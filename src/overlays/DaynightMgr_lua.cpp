/*
 * Exposes the day-and-night manager to Lua by binding its public methods directly, so scripts meet
 * the same wrapping, warnings and refusals as C++ callers.
 */
#include "overlays/DarkCtrl.h"
#include "overlays/DaynightMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Instance is given as a function, not as a pointer taken at registration. Assigning Current only
// stores the index; scripts that want the light to change call InitTimePoint, SetTimePoint or
// ChangeTimePoint.
void RegisterDaynightMgr(lua::LuaState& state) {
  lua::ClassBinder<DaynightMgr>(state, "DaynightMgr")
      .Static("New", lua::ComponentConstructor<DaynightMgr>())
      .StaticField("Instance", [] { return DaynightMgr::Instance(); })
      .Property("Current", &DaynightMgr::Current, &DaynightMgr::SetCurrent)
      .Method("InitTimePoint", &DaynightMgr::InitTimePoint)
      .Method("ChangeTimePoint", &DaynightMgr::ChangeTimePoint)
      .Method("SetTimePoint", &DaynightMgr::SetTimePoint)
      .Method("UpdateLighting", &DaynightMgr::UpdateLighting)
      .Method("UpdateThunderLighting", &DaynightMgr::UpdateThunderLighting)
      .Method("AddController", &DaynightMgr::AddController)
      .Method("RemoveController", &DaynightMgr::RemoveController)
      .Method("SetDrak", &DaynightMgr::SetDrak)
      .Property("IsDrak", &DaynightMgr::IsDrak)
      .Property("TimePointCount", &DaynightMgr::TimePointCount);
}

}  // namespace orvessa
