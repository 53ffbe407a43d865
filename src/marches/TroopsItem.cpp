#include "marches/TroopsItem.h"

#include <stdexcept>

#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"

namespace orvessa {

TroopsItem::TroopsItem() = default;

void TroopsItem::SetTroopsData(const std::shared_ptr<TroopsData>& data) {
  if (!data) {
    throw std::invalid_argument(
        "Error: troops item 'SetTroopsData' fail! The troops data is null!");
  }
  _troopsData = data;
  SetMapBiologyData(data);
}

bool TroopsItem::ReadyState() const {
  return MapBiology::ReadyState() && _troopsData;
}

// ---- destruction ----

void TroopsItem::ShiftDestroy() {
  if (GetUnitType() == UnitType::Troop) {
    // A march waits in the manager's queue; the manager's pacing destroys it later. When the
    // manager refuses (no manager, or the id is queued already) it goes at once.
    TroopsMgr* manager = TroopsMgr::Instance();
    if (!manager || !manager->DelayShiftDestroy(_id)) MapBiology::ShiftDestroy();
    return;
  }
  tilod2item.reset();
  TroopsItemLod2::Destroy(_id);
  MapBiology::ShiftDestroy();
  DelayShiftDestroyOver();
  if (TroopsMgr* manager = TroopsMgr::Instance()) manager->RemoveFromDict(_id);
}

void TroopsItem::DelayShiftDestroyOver() {
  tilod2item.reset();
  targetID = 0;
  targetType.clear();
  rowNumber = -1;
  _isDelayDestory = false;
  _troopsData.reset();
  isSimply = false;
  PrefabState = 0;
}

}  // namespace orvessa
