#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "FogFixture.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "world/World.h"

namespace orvessa {

// The pick's state that scripts do not see.
struct FogPickAccess {
  static FogBitSet& ClickFogBool(FogMgr& fog) { return fog.clickFogBool; }
  static FogPickedState PickedState(const FogMgr& fog) { return fog.fogPickedState; }
  static bool IsClickFog(const FogMgr& fog) { return fog.isClickFog; }
  static engine::Vector2Int& LastFindFogCoord(FogMgr& fog) { return fog.lastFindFogCoord; }
  static std::optional<engine::MaterialPropertyBlock>& FlashProps(FogMgr& fog) {
    return fog.fogBlockProps;
  }
};

}  // namespace orvessa

namespace fog_testing {

// A live fog manager over the default grid with every cell fogged and the fog on; scripts'
// events are noted in the global list EVENTS as lines "<name> <argument> ...", vectors as
// (x,y) or (x,y,z); those of the start are dropped.
class FogPickFixture : public FogFixture {
 protected:
  FogPickFixture() {
    Run(R"(
      EVENTS = {}
      local function text(v)
        if type(v) == 'table' then
          if v.z ~= nil then return string.format('(%g,%g,%g)', v.x, v.y, v.z) end
          return string.format('(%g,%g)', v.x, v.y)
        end
        return tostring(v)
      end
      Events = {Emit = function(self, name, ...)
        local line = {name}
        for i = 1, select('#', ...) do line[#line + 1] = text((select(i, ...))) end
        -- An event without parameters comes with one nil.
        while #line > 1 and line[#line] == 'nil' do line[#line] = nil end
        EVENTS[#EVENTS + 1] = table.concat(line, ' ')
      end}
    )");
  }
  // The base destroys the live manager; `fog_` then names nothing.
  void TearDown() override {
    Run("EVENTS, Events = nil, nil collectgarbage()");
    FogFixture::TearDown();
    fog_ = nullptr;
  }

  // The manager, switched on and started, every cell fogged.
  orvessa::FogMgr& StartFog() {
    fog_ = MakeFog();
    orvessa::FogMgr::EnableFog(true);
    Step();
    FogAll();
    Events();  // the start's own "EVT.Fog.Start"
    return *fog_;
  }
  void FogAll() { orvessa::FogMgrAccess::Bits(*fog_).Resize(orvessa::FogMgr::FogIndexMax()); }
  void Open(int32_t x, int32_t y) {
    orvessa::FogMgrAccess::Bits(*fog_).Set(orvessa::FogMgr::ToFogIndex(x, y), true);
  }
  // Every noted event since the last call, one a line.
  std::string Events() {
    const auto result = Run("local t = table.concat(EVENTS, '\\n') EVENTS = {} return t");
    return result.empty() ? "" : result[0].AsString();
  }
  // A world point inside the cell at map coordinates (coordX, coordY) of the home block.
  static engine::Vector3 PointAt(int32_t coordX, int32_t coordY) {
    return orvessa::World::Coord2Pos(coordX, coordY, 0) + engine::Vector3(0.001f, 0.0f, 0.001f);
  }

  orvessa::FogMgr* fog_ = nullptr;
};

}  // namespace fog_testing
