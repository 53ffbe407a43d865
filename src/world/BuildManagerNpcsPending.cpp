// Placeholders until the NPCs and the caravan land (helper "npcs" replaces this file).
#include "world/BuildManager.h"

namespace orvessa {

void BuildManager::Refresh(int32_t /*oldLv*/, int32_t /*newLv*/) {}
void BuildManager::UpdateNpcInSight() {}
void BuildManager::OnDistanceChanged() {}
void BuildManager::UpdateNpcPos() {}
void BuildManager::ClearAllNpc() {}
void BuildManager::CalculateRealTimeLocation() {}
void BuildManager::ShowAllNpc(bool /*visible*/) {}

}  // namespace orvessa
