#include <cstdint>

#include "overlays/OverlaysSubsystem.h"
#include "overlays/WeatherMgr.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterWeatherMgr(lua::LuaState& state) {
  lua::ClassBinder<WeatherMgr>(state, "WeatherMgr")
      .Static("New", lua::ComponentConstructor<WeatherMgr>())
      .StaticField("Instance", [] { return WeatherMgr::Instance(); })
      .StaticField(
          "EnvSfxAreaLayerId", [] { return WeatherMgr::EnvSfxAreaLayerId; },
          [](int32_t layer) { WeatherMgr::EnvSfxAreaLayerId = layer; })
      .StaticField(
          "EnvSfxLodBound", [] { return WeatherMgr::EnvSfxLodBound; },
          [](int32_t bound) { WeatherMgr::EnvSfxLodBound = bound; })
      .StaticField("CellCount", [] { return WeatherMgr::CellCount(); })
      .StaticField("CellSizeXByM", [] { return WeatherMgr::CellSizeXByM(); })
      .Method("PlayRain", &WeatherMgr::PlayRain)
      .Method("StopRain", &WeatherMgr::StopRain)
      .Method("PlaySnow", &WeatherMgr::PlaySnow)
      .Method("StopSnow", &WeatherMgr::StopSnow)
      .Method("StopAll", &WeatherMgr::StopAll)
      .Method("ShowAll", &WeatherMgr::ShowAll)
      .Property("IsRainning", &WeatherMgr::IsRainning)
      .Property("IsThundering", &WeatherMgr::IsThundering)
      .Property("IsSnowing", &WeatherMgr::IsSnowing)
      .Property("IsActiveEffect", &WeatherMgr::IsActiveEffect);
}

}  // namespace orvessa
