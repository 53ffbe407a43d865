#include "overlays/MapMarkActivation.h"

namespace orvessa {

void StartMarkLook(const MapMarkMgr::ObjItem& item) {
  (void)item;
}

}  // namespace orvessa
