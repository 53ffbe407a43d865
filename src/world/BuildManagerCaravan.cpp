#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "world/BuildManager.h"
#include "world/BuildNpc.h"
#include "world/NpcLine.h"
#include "world/NpcTableKeys.h"

// The caravan: two NPCs of the own city that enter along one line, walk a second back and
// forth and leave along a third, on a timetable against the server clock that ends at the leave
// time the scripts give.
namespace orvessa {

namespace caravan_detail {

// The walk line's pass count: the passes that fill the stay between entering and leaving,
// rounded up and then made odd, so that the last pass ends at the far end like the first.
// No usable count (a walk that takes no time, no time left to walk, or times beyond what a
// 64-bit count holds) gives 0 passes.
int32_t WalkPassCount(float enterTime, float walkTime, float leaveTime) {
  if (!(walkTime > 0.0f) || !std::isfinite(walkTime)) {
    engine::Debug::LogWarning("InitCamelLines: the walk line takes no time, the caravan skips it");
    return 0;
  }
  const double rest = static_cast<double>(BuildManager::EXIST_TIME) - enterTime - leaveTime;
  constexpr double kLimit = static_cast<double>(std::numeric_limits<int32_t>::max());
  if (!std::isfinite(rest) || rest <= 0.0) return 0;
  const auto whole = static_cast<float>(static_cast<int64_t>(std::min(rest, kLimit)));
  const double passes = std::ceil(static_cast<double>(whole / walkTime));
  const auto k = static_cast<int32_t>(std::min(passes, kLimit));
  return k % 2 == 1 ? k : k - 1;
}

void FillLine(std::shared_ptr<NpcLine>& line, const lua::LuaTable& lineTable, const char* key) {
  if (!line) {
    line = std::make_shared<NpcLine>();
  } else {
    line->Clear();
  }
  for (const engine::Vector3& point : npc_keys::ReadPoints(lineTable, key)) line->AddPoint(point);
  line->InitBase(BuildManager::MOVE_SPEED);
}

}  // namespace caravan_detail

void BuildManager::InitCamelLines(const lua::LuaTable& lineTable, int64_t leaveTime) {
  BuildManager* manager = NpcManager("InitCamelLines");
  if (!manager) return;
  manager->leaveTime = leaveTime;
  caravan_detail::FillLine(manager->enterLine, lineTable, "lEnterLine");
  caravan_detail::FillLine(manager->walkLine, lineTable, "lWalkLine");
  caravan_detail::FillLine(manager->leaveLine, lineTable, "lLeaveLine");
  manager->enterLine->loopCount = 1;
  manager->leaveLine->loopCount = 1;
  manager->walkLine->loopCount = caravan_detail::WalkPassCount(
      manager->enterLine->useTime, manager->walkLine->useTime, manager->leaveLine->useTime);
  const double elapsed = manager->CamelElapsed();
  manager->SetCamelNpcStartPosition(NPC_GIRL, elapsed + 2000.0);
  manager->SetCamelNpcStartPosition(NPC_CAMEL, elapsed);
}

double BuildManager::CamelElapsed() const {
  // In double: the server clock and any leave time stay exact, and no sum can overflow.
  return static_cast<double>(KEGUITools::GetServerTime()) + EXIST_TIME -
         static_cast<double>(leaveTime);
}

BuildManager::CamelPhase BuildManager::FindCamelPhase(double millisecond) const {
  const auto t = static_cast<float>(millisecond);
  const float enter = enterLine->useTime;
  const float walk = walkLine->useTime;
  const int32_t passes = walkLine->loopCount;
  if (t < enter) return {enterLine.get(), false, t, false};
  if (t < enter + walk * static_cast<float>(passes)) {
    const auto pass = static_cast<int32_t>((t - enter) / walk);
    // The first pass runs forward; with an odd count so does the last.
    const bool backwards = (passes - pass) % 2 == 0;
    return {walkLine.get(), backwards, t - enter - walk * static_cast<float>(pass), false};
  }
  return {leaveLine.get(), false, t - enter - walk * static_cast<float>(passes), true};
}

void BuildManager::SetCamelNpcStartPosition(int64_t npcId, double millisecond) {
  if (!enterLine) return;
  auto found = npcDict.find(npcId);
  if (found == npcDict.end()) return;
  const CamelPhase phase = FindCamelPhase(millisecond);
  engine::Vector3 position;
  if (phase.onLeaveLine) {
    position = phase.line->GetStartPoint(phase.milli, phase.revert);
  } else {
    const float ratio =
        std::clamp(phase.line->GetSegmentedRatio(phase.milli, phase.revert), 0.0f, 1.0f);
    position =
        engine::Vector3::LerpUnclamped(phase.line->GetStartPoint(phase.milli, phase.revert),
                                       phase.line->GetNextPoint(phase.milli, phase.revert), ratio);
  }
  BuildNpc& npc = *found->second;
  npc.SetPos(position);
  // A container already shown goes there too, so the caravan stands where the clock says.
  npc.UpdatePos();
}

engine::Vector3 BuildManager::GetNextPosition(double millisecond) const {
  if (!enterLine) return engine::Vector3::Zero();
  const CamelPhase phase = FindCamelPhase(millisecond);
  return phase.line->GetNextPoint(phase.milli, phase.revert);
}

void BuildManager::CalculateRealTimeLocation() {
  if (!enterLine) return;
  const double elapsed = CamelElapsed();
  if (auto girl = npcDict.find(NPC_GIRL); girl != npcDict.end()) {
    girl->second->UpdateLocation(GetNextPosition(elapsed + 2000.0));
  }
  if (auto camel = npcDict.find(NPC_CAMEL); camel != npcDict.end()) {
    camel->second->UpdateLocation(GetNextPosition(elapsed));
  }
}

}  // namespace orvessa
