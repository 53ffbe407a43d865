#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The march manager's inner state that its tests look at: the registry (a test registers a
// march under an id without creating it), the simply-mode step of a creation and the parked-root
// timer.
struct TroopsMgrSettingsAccess {
  static void Register(TroopsMgr& manager, int64_t id, std::shared_ptr<TroopsItem> march) {
    manager.m_troopsItemDict[id] = std::move(march);
  }
  static void UpdateTroopItemSimplyMode(TroopsMgr& manager, int64_t id, bool isAdd) {
    manager.UpdateTroopItemSimplyMode(id, isAdd);
  }
  static const std::set<int64_t>& RefreshSimply(const TroopsMgr& manager) {
    return manager.m_refreshSimply;
  }
  static bool SimplyAllow() { return TroopsMgr::m_isSimplyAllow; }
  static bool TimerRunning(const TroopsMgr& manager) { return manager.m_bWaitDestroyObjQueueTimer; }
  static float Timer(const TroopsMgr& manager) { return manager.m_fWaitDestroyObjQueueTimer; }
};

}  // namespace orvessa

namespace troops_mgr_test {

// A live march manager in a fresh script state, laid out as the march scene has it:
//   Marches (TroopsMgr)
//     Zero
//     UnitRoot            the manager's second child: parent of the pooled objects
//       unitObj           the unit template
//       TroopsObj         the march-root template, with children Unit0, Unit1, Tail
// Every script event goes to the list `emitted` as "<name>=<value>". Class-wide settings are
// put back before and after each test.
class TroopsMgrFixture : public orvessa_testing::ScriptFixture {
 protected:
  TroopsMgrFixture() {
    orvessa::TroopsMgr::ResetStatics();
    Run(R"(
      emitted = {}
      Events = {Emit = function(self, name, value)
        emitted[#emitted + 1] = name .. '=' .. tostring(value)
      end}
    )");
    root_ = Make("Marches");
    Make("Zero", root_);
    unitRoot_ = Make("UnitRoot", root_);
    unitTemplate_ = Make("unitObj", unitRoot_);
    rootTemplate_ = Make("TroopsObj", unitRoot_);
    for (const char* part : {"Unit0", "Unit1", "Tail"}) Make(part, rootTemplate_);
    manager_ = root_->AddComponent<orvessa::TroopsMgr>();
  }
  ~TroopsMgrFixture() override { orvessa::TroopsMgr::ResetStatics(); }

  // The events sent since the last take, joined by ",".
  std::string TakeEmitted() {
    std::string text = Run("local text = table.concat(emitted, ',') emitted = {} "
                           "return text")[0]
                           .AsString();
    return text;
  }

  engine::SceneObject* root_ = nullptr;
  engine::SceneObject* unitRoot_ = nullptr;
  engine::SceneObject* unitTemplate_ = nullptr;
  engine::SceneObject* rootTemplate_ = nullptr;
  orvessa::TroopsMgr* manager_ = nullptr;
};

}  // namespace troops_mgr_test
