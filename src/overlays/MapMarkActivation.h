#pragma once

#include "overlays/MapMarkMgr.h"

namespace orvessa {

// A mark that has just been activated starts the look of its mark component: the target arrow
// shows the arrow of its colour, the target ring its colours and size, the selection circle its
// opening animation. A mark whose object lacks that component is only activated.
void StartMarkLook(const MapMarkMgr::ObjItem& item);

}  // namespace orvessa
