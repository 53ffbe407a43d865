/*
 * Fills in one unit attribute entry and formats it as readable text.
 */
#include "marches/BiologyAttr.h"

#include "core/helper/TextFormat.h"

namespace orvessa {

BiologyAttr::BiologyAttr(int32_t id, UnitType unitType, float turnActionRate, float moveSpeed)
    : id(id), unitType(unitType), turnActionRate(turnActionRate), moveSpeed(moveSpeed) {}

std::string BiologyAttr::ToString() const {
  const char* kind = UnitTypeName(unitType);
  // A kind without a name is printed as its number, because a std::string must not be built from a
  // null pointer.
  return Format("BiologyAttr id:{0}, unitType:{1}, turnActionRate:{2}, moveSpeed:{3}", id,
                kind ? std::string(kind) : std::to_string(static_cast<int32_t>(unitType)),
                turnActionRate, moveSpeed);
}

}  // namespace orvessa
