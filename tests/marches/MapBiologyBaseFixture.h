#pragma once

#include <memory>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyBindings.h"
#include "marches/MapBiologyFixture.h"
#include "platform/lua/LuaTable.h"
#include "support/lua/LuaTestHelpers.h"

namespace map_biology_test {

// The creature base's tests: creatures whose script table records every call it receives in
// the global list `calls` ("OnView 7", "SetDirection 7 90.0", ...), a scripts' event table that
// records "CSToLua.MapTroops.Active" and the other events in `events` ("<name> <p1> <p2>"), and
// the debug log level the test sets, put back afterwards.
class MapBiologyBaseFixture : public MapBiologyFixture {
 protected:
  MapBiologyBaseFixture() {
    Run(R"(
      calls = {}
      events = {}
      creatureScript = {}
      for _, name in ipairs({'OnView', 'OndHide', 'OnClick', 'OnFingerDown', 'OnDoubleClick',
                             'SetDirection'}) do
        creatureScript[name] = function(self, ...)
          assert(self == creatureScript, 'the table comes first')
          local line = name
          for _, v in ipairs({...}) do line = line .. ' ' .. tostring(v) end
          calls[#calls + 1] = line
        end
      end
      Events = {Emit = function(self, name, p1, p2)
        events[#events + 1] = name .. ' ' .. tostring(p1) .. ' ' .. tostring(p2)
      end}
    )");
    script_ = Global("creatureScript").AsTable();
  }
  ~MapBiologyBaseFixture() override {
    orvessa::MapBiology::BattleLog = 0;
    orvessa::SightManager::ResetStatics();
  }
  void TearDown() override {
    script_ = lua::LuaTable();
    MapBiologyFixture::TearDown();
  }

  // MakeCreature with the recording script table.
  std::shared_ptr<TestCreature> MakeScripted(int64_t id, orvessa::UnitType kind, bool ready,
                                             int units = 2) {
    auto creature = MakeCreature(id, kind, ready, units);
    creature->SetScript(script_);
    return creature;
  }

  // Hands the creature to the scripts as the global `name`.
  void SetGlobal(const char* name, const std::shared_ptr<orvessa::MapBiology>& creature) {
    lua_State* L = state_.Raw();
    lua::Stack<std::shared_ptr<orvessa::MapBiology>>::Push(L, creature);
    lua_setglobal(L, name);
  }

  std::vector<std::string> TakeCalls() { return testing_support::TakeList(state_, "calls"); }
  std::vector<std::string> TakeEvents() { return testing_support::TakeList(state_, "events"); }

  // The warning lines of the creature debug log ("~ ...") since the last take.
  std::vector<std::string> TakeDebugLines() {
    std::vector<std::string> lines;
    for (const std::string& line : log_.Warnings()) {
      if (line.rfind("~ ", 0) == 0) lines.push_back(line);
    }
    log_.Clear();
    return lines;
  }

  // The world scene's zoom-level manager over a rig (field of view 25, so the sight distance is
  // the camera distance), brought to `level` (0 to 3) with the built-in zoom table.
  void ZoomTo(int level) {
    camera_test::BringSightToLevel(level, [this](int frames) { StepFrames(frames); });
    ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
  }

  lua::LuaTable script_;
};

}  // namespace map_biology_test
