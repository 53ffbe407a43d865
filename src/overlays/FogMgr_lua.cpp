#include <cstdint>

#include "overlays/FogMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterFogMgr(lua::LuaState& state) {
  lua::ClassBinder<FogMgr>(state, "FogMgr")
      .Static("New", lua::ComponentConstructor<FogMgr>())
      .StaticField("Instance", [] { return FogMgr::Instance(); })
      .Static("IsReady", &FogMgr::IsReady)
      .StaticField("CellCount", [] { return FogMgr::CellCount(); })
      .StaticField("FogCellSizeXByMeter", [] { return FogMgr::FogCellSizeXByMeter(); })
      .StaticField("FogCellSizeYByMeter", [] { return FogMgr::FogCellSizeYByMeter(); })
      .StaticField("FogIndexMax", [] { return FogMgr::FogIndexMax(); })
      .Static("OnMapSizeChanged", &FogMgr::OnMapSizeChanged)
      .Method("OnViewPointChangedC", &FogMgr::OnViewPointChangedC)
      .Method("ClickFog2", &FogMgr::ClickFog2)
      .Method("EnableQuickRefreshMode", &FogMgr::EnableQuickRefreshMode)
      .StaticField(
          "isFogOpen", [] { return FogMgr::isFogOpen; },
          [](bool open) { FogMgr::isFogOpen = open; })
      .StaticField(
          "FogDebug", [] { return FogMgr::FogDebug; },
          [](int32_t level) { FogMgr::FogDebug = level; })
      .Static("EnableFog", &FogMgr::EnableFog)
      .Method("DebugShow", &FogMgr::DebugShow)
      .Method("ShowFogInfo", &FogMgr::ShowFogInfo);
}

}  // namespace orvessa
