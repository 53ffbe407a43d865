/*
 * Turns a unit kind into its name and tells the scene-held kinds from the rest.
 */
#include "marches/UnitType.h"

namespace orvessa {

const char* UnitTypeName(UnitType type) {
  switch (type) {
    case UnitType::None:
      return "None";
    case UnitType::Troop:
      return "Troop";
    case UnitType::Monster:
      return "Monster";
    case UnitType::Transport:
      return "Transport";
    case UnitType::Scout:
      return "Scout";
    case UnitType::Arena:
      return "Arena";
    case UnitType::Dungeon:
      return "Dungeon";
    case UnitType::Guide:
      return "Guide";
  }
  // Reached by a number cast to the type that matches no kind; callers must be ready for null.
  return nullptr;
}

bool IsSceneMarchType(UnitType type) {
  return type == UnitType::Arena || type == UnitType::Dungeon || type == UnitType::Guide;
}

}  // namespace orvessa
