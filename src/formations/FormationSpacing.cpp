/*
 * Copies eight distances for a march kind out of the current parameters, so a later change to
 * those does not reach a spacing already taken.
 */
#include "formations/FormationSpacing.h"

#include "formations/FormationTroopsParams.h"

namespace orvessa {

FormationSpacing FormationSpacing::For(UnitType unitType) {
  const FormationTroopsParams& p = FormationTroopsParams::Current();
  if (unitType == UnitType::Dungeon) {
    // The values fill the struct by position, so both lists must keep its field order; a swapped
    // pair of floats would still compile and misplace units.
    return {p.DungeonRowInterval,
            p.DungeonMatrixInterval,
            p.DungeonUnitToMatrixCenterInterval_x,
            p.DungeonUnitToMatrixCenterInterval_y,
            p.DungeonUnitToMatrixCenterInterval_x_hero,
            p.DungeonUnitToMatrixCenterInterval_y_hero,
            p.DungeonUnitToMatrixCenterInterval_x_flagman,
            p.DungeonUnitToMatrixCenterInterval_y_flagman};
  }
  return {p.RowInterval,
          p.MatrixInterval,
          p.UnitToMatrixCenterInterval_x,
          p.UnitToMatrixCenterInterval_y,
          p.UnitToMatrixCenterInterval_x_hero,
          p.UnitToMatrixCenterInterval_y_hero,
          p.UnitToMatrixCenterInterval_x_flagman,
          p.UnitToMatrixCenterInterval_y_flagman};
}

}  // namespace orvessa
