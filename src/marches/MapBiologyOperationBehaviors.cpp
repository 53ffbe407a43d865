// Keyed delayed behaviours that scripts add: each runs its callback once its delay has passed
// in scaled time.

#include <algorithm>
#include <string>
#include <utility>

#include "marches/MapBiologyOperation.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace mover_behaviors {

// Going idle after an attack replaces a pending recovery from it.
const char* const kAttackToIdle = "attacktoidel";
const char* const kRecoverAttack = "recoverattack";

}  // namespace mover_behaviors

void MapBiologyOperation::AddBehavior(const std::string& key, float delayInvokeTime,
                                      FlagHandler callback) {
  if (key == mover_behaviors::kAttackToIdle && IsExsitBehavior(mover_behaviors::kRecoverAttack)) {
    RemoveBehavior(mover_behaviors::kRecoverAttack);
  }
  if (IsExsitBehavior(key)) return;
  m_behaviorList.emplace_back(key, delayInvokeTime, std::move(callback));
  m_isBehavior = true;
}

void MapBiologyOperation::RemoveBehavior(const std::string& key) {
  const auto last = std::find_if(m_behaviorList.rbegin(), m_behaviorList.rend(),
                                 [&key](const BehaviorInfo& info) { return info.key == key; });
  if (last != m_behaviorList.rend()) m_behaviorList.erase(std::next(last).base());
  if (m_behaviorList.empty()) m_isBehavior = false;
}

bool MapBiologyOperation::IsExsitBehavior(const std::string& key) const {
  return std::any_of(m_behaviorList.begin(), m_behaviorList.end(),
                     [&key](const BehaviorInfo& info) { return info.key == key; });
}

void MapBiologyOperation::StepBehaviors() {
  const float dt = engine::Time::DeltaTime();
  // From the last entry to the first. A callback may add or remove behaviours, so the index is
  // checked against the list again after each one.
  for (size_t i = m_behaviorList.size(); i-- > 0;) {
    if (i >= m_behaviorList.size()) {
      if (m_behaviorList.empty()) break;
      i = m_behaviorList.size() - 1;
    }
    BehaviorInfo& info = m_behaviorList[i];
    if (info.timer < info.delayInvokeTime) info.timer += dt;
    if (info.timer < info.delayInvokeTime) continue;
    // The callback leaves the entry before it runs: the list may grow and move meanwhile.
    const std::string key = info.key;
    FlagHandler callback = std::move(info.callback);
    info.callback = nullptr;
    if (callback) callback(true);
    RemoveBehavior(key);
  }
}

}  // namespace orvessa
