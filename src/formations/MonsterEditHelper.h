#pragma once

#include <vector>

#include "formations/MonsterEditUnitPosition.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The editing grid of a monster layout, on the layout root. The grid lies centred on the root:
// MaxColumn columns across a width of Width along x, MaxRow rows along a length of Length along
// z, so a column is 7/15 wide and a row 6/13 long. Columns count from 1 at the left edge, rows
// from 1 at the front (+z) edge; cell centres are whole numbers. The grid turns a unit's row and
// column into its local position and back, and writes a dragged unit's place into the layout of
// the zoom level being edited. Scene fields: "IsLod0", "monsters" (references to the units).
class MonsterEditHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterEditHelper)

 public:
  static constexpr float MaxRow = 13.0f;
  static constexpr float MaxColumn = 15.0f;
  static constexpr float Length = 6.0f;
  static constexpr float Width = 7.0f;

  // The x of a column: col × w − w / 2 − Width / 2, rounded through 7 significant digits to 4
  // places, halves to even (column 1 is −3.2667).
  float GetColumnValue(float col) const;
  // The z of a row: Length / 2 − (row × l − l / 2), rounded as GetColumnValue (row 1 is 2.7692).
  float GetRowValue(float row) const;
  // The column at an x, unrounded: (posx + Width / 2 + w / 2) / w.
  float GetColumnByPosition(float posx) const;
  // The row at a z, unrounded: (Length / 2 − posz + l / 2) / l.
  float GetRowByPosition(float posz) const;
  // (GetColumnValue(col), 0, GetRowValue(row)).
  engine::Vector3 GetPosition(float row, float col) const;
  // Writes the unit's place from its local position into the layout being edited (IsLod0: the
  // lod0_ fields, else the lod1_ ones): its column and row rounded to one place, and the local
  // position itself. A missing unit is a warning and changes nothing.
  void SetOverInterfaceEditPosition(MonsterEditUnitPosition* meup) const;

  // Which zoom level's layout is being edited: the first (true) or the second.
  bool IsLod0 = false;
  std::vector<engine::Ref<MonsterEditUnitPosition>> monsters;
};

}  // namespace orvessa
