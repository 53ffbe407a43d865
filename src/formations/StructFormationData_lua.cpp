#include <memory>
#include <utility>

#include "formations/FormationBindings_lua.h"
#include "formations/FormationsSubsystem.h"
#include "formations/StructFormationData.h"
#include "marches/CreatureScriptTables.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// `StructFormationData.New()`, `New(troopType, soldierNum, cfg)`, `New(troopType, soldierNum,
// cfg, needMatrix)` and `New(other)` (a copy with its own table row and no row layout); the
// fields read and write as values, `rowMatrixDict` as a copy {block row = matrices} (assigning
// a table installs a new layout).
void RegisterStructFormationData(lua::LuaState& state) {
  using formation_bindings::BindPlainField;
  namespace tables = creature_script_tables;
  using D = StructFormationData;
  using Cfg = std::shared_ptr<TroopMatrixCfg>;
  lua::SharedClassBinder<D> binder(state, "StructFormationData");
  binder
      .Static(
          "New", [] { return std::make_shared<D>(); },
          [](const D& other) { return std::make_shared<D>(other); },
          [](int32_t troopType, int32_t soldierNum, const Cfg& cfg) {
            return std::make_shared<D>(troopType, soldierNum, cfg);
          },
          [](int32_t troopType, int32_t soldierNum, const Cfg& cfg, int32_t needMatrix) {
            return std::make_shared<D>(troopType, soldierNum, cfg, needMatrix);
          })
      .Method("RefreshNeedMatrixNum", &D::RefreshNeedMatrixNum)
      .Method("RefreshNeedRow", &D::RefreshNeedRow)
      .Method("CalculateRowMatrix", &D::CalculateRowMatrix)
      .Method("CalculateMatrixByAverage",
              [](const D& block, const lua::LuaTable& table) {
                return block.CalculateMatrixByAverage(tables::SoldiersOf(table));
              })
      .Method("ToString", &D::ToString)
      .Property(
          "rowMatrixDict",
          [&state](const D& block) { return tables::SoldiersTable(state, block.rowMatrixDict); },
          [](D& block, const lua::LuaTable& table) {
            block.rowMatrixDict = tables::SoldiersOf(table);
          });
  BindPlainField(binder, "troopType", &D::troopType);
  BindPlainField(binder, "soldierNum", &D::soldierNum);
  BindPlainField(binder, "troopMatrixCfg", &D::troopMatrixCfg);
  BindPlainField(binder, "needRow", &D::needRow);
  BindPlainField(binder, "needMatrix", &D::needMatrix);
  BindPlainField(binder, "oneMatrixSoldierNum", &D::oneMatrixSoldierNum);
}

}  // namespace orvessa
