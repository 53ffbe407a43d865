// Simply mode: the reduced drawing of marches once many are on the map. It starts by itself
// once a run, when the march count first reaches SimplyTroopsNum; after that only the scripts
// switch it.

#include <cstdint>
#include <memory>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

bool TroopsMgr::GetSimplyMode() {
  return m_isSimplyActived;
}

void TroopsMgr::SetSimplyMode(bool isActive, bool isInit) {
  // The scripts' initial switch-off must not undo an automatic start.
  if (isInit && !isActive && m_isSimplyActived) return;
  m_isSimplyActived = isActive;
  if (TroopsMgr* manager = Instance()) manager->RefreshAllTroop();
}

void TroopsMgr::UpdateTroopItemSimplyMode(int64_t troopsId, bool isAdd) {
  if (!isAdd) return;
  const auto registered = static_cast<int64_t>(m_troopsItemDict.size());
  if (registered >= SimplyTroopsNum && !m_isSimplyAllow) {
    m_isSimplyActived = true;
    KEGUITools::EmitEvent("EVT.Troops.SimplyMode.Changed", lua::Value(true));
    RefreshAllTroop();
    m_isSimplyAllow = true;
    return;
  }
  if (!m_isSimplyActived) return;
  if (const std::shared_ptr<TroopsItem> march = GetTroops(troopsId)) march->UpdateSimplyMode();
}

void TroopsMgr::RefreshAllTroop() {
  for (const auto& entry : m_troopsItemDict) {
    m_refreshSimply.insert(entry.first);
    entry.second->UpdateSimplyMode();
  }
}

void TroopsMgr::PrintSimplyInfo() const {
  int32_t canSimply = 0;
  int32_t simplified = 0;
  for (const auto& entry : m_troopsItemDict) {
    if (entry.second->IsCanUseSimply()) ++canSimply;
    if (entry.second->isSimplyMode()) ++simplified;
  }
  engine::Debug::LogWarning(Format("SimplyInfo: troops:{0} can/simplied {1}/{2} refreshQ:{3}\n",
                                   m_troopsItemDict.size(), canSimply, simplified,
                                   m_refreshSimply.size()));
}

}  // namespace orvessa
