// The server-time walks of a creature: its data, readiness and id handed to the walks' cores.
#include <vector>

#include "marches/MapBiology.h"
#include "marches/TroopsRunningHelper.h"

namespace orvessa {

std::vector<engine::Vector3> TroopsRunningHelper::CorrectionPoints(const MapBiology* mapBiology) {
  if (!mapBiology) return {};
  return CorrectionPointsForData(mapBiology->mapBiologyData.get(), mapBiology->ReadyState(),
                                 mapBiology->_id);
}

std::vector<engine::Vector3> TroopsRunningHelper::CorrectionPointsOld(
    const MapBiology* mapBiology) {
  if (!mapBiology) return {};
  return CorrectionPointsOldForData(mapBiology->mapBiologyData.get(), mapBiology->ReadyState(),
                                    mapBiology->_id);
}

}  // namespace orvessa
