/*
 * Converts between grid places and local positions for a monster layout, and records a unit's
 * place. The two value methods turn a column or row into a rounded coordinate, and the two
 * position methods are their unrounded inverses. SetOverInterfaceEditPosition uses the inverses
 * and rounds the result itself before storing it.
 */
#include "formations/MonsterEditHelper.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/math/RoundToDecimals.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace monster_edit_grid {

// One cell of the grid, computed in single precision as the stored layouts were.
constexpr float kColumnWidth = MonsterEditHelper::Width / MonsterEditHelper::MaxColumn;
constexpr float kRowLength = MonsterEditHelper::Length / MonsterEditHelper::MaxRow;
constexpr float kHalfWidth = MonsterEditHelper::Width / 2.0f;
constexpr float kHalfLength = MonsterEditHelper::Length / 2.0f;
// Grid positions are kept to 4 places, grid places (rows, columns) to one.
constexpr int kPositionDecimals = 4;
constexpr int kPlaceDecimals = 1;

}  // namespace monster_edit_grid

const engine::TypeInfo& MonsterEditHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MonsterEditHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MonsterEditHelper>(); });
    info.AddField(engine::MakeField("IsLod0", &MonsterEditHelper::IsLod0))
        .AddField(engine::MakeField("monsters", &MonsterEditHelper::monsters));
    return info;
  }();
  return type;
}

float MonsterEditHelper::GetColumnValue(float col) const {
  using namespace monster_edit_grid;
  // The half cell moves from the cell's far edge to its centre, so column 8, the middle one, gives
  // x 0.
  return engine::RoundToDecimals(col * kColumnWidth - kColumnWidth / 2.0f - kHalfWidth,
                                 kPositionDecimals);
}

float MonsterEditHelper::GetRowValue(float row) const {
  using namespace monster_edit_grid;
  // Subtracted from the front edge because rows count towards -z; row 7 gives z 0.
  return engine::RoundToDecimals(kHalfLength - (row * kRowLength - kRowLength / 2.0f),
                                 kPositionDecimals);
}

float MonsterEditHelper::GetColumnByPosition(float posx) const {
  using namespace monster_edit_grid;
  // Nothing is clamped: the edges at x -3.5 and 3.5 give 0.5 and 15.5, and points outside go
  // beyond these.
  return (posx + kHalfWidth + kColumnWidth / 2.0f) / kColumnWidth;
}

float MonsterEditHelper::GetRowByPosition(float posz) const {
  using namespace monster_edit_grid;
  return (kHalfLength - posz + kRowLength / 2.0f) / kRowLength;
}

engine::Vector3 MonsterEditHelper::GetPosition(float row, float col) const {
  // The row comes first in the arguments but sets z, while the column sets x.
  return {GetColumnValue(col), 0.0f, GetRowValue(row)};
}

void MonsterEditHelper::SetOverInterfaceEditPosition(MonsterEditUnitPosition* meup) const {
  if (!meup) {
    engine::Debug::LogWarning("MonsterEditHelper.SetOverInterfaceEditPosition: no unit given");
    return;
  }
  using monster_edit_grid::kPlaceDecimals;
  const engine::Vector3 local = meup->trans()->LocalPosition();
  // Tenths are coarser than the position: x 0.1 is column 8.214, stored as 8.2, which
  // GetColumnValue turns back into 0.0933. The exact position is therefore stored as well.
  const float column = engine::RoundToDecimals(GetColumnByPosition(local.x), kPlaceDecimals);
  const float row = engine::RoundToDecimals(GetRowByPosition(local.z), kPlaceDecimals);
  // Only the level being edited is written; the other keeps its row, column and position.
  if (IsLod0) {
    meup->lod0_column = column;
    meup->lod0_row = row;
    meup->lod0_localPosition = local;
  } else {
    meup->lod1_column = column;
    meup->lod1_row = row;
    meup->lod1_localPosition = local;
  }
}

}  // namespace orvessa
