/*
 * Registers the soldier-matrix row with Lua as a shared object, so that scripts can create, copy,
 * read and change rows.
 */
#include <memory>

#include "formations/FormationBindings_lua.h"
#include "formations/FormationsSubsystem.h"
#include "formations/TroopMatrixCfg.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// `TroopMatrixCfg.New()`, `New(troopType, rangeDown, rangeUp, modMinNum, modMaxNum, needRow,
// useTroopType)` (deriving addMatrixNeedNum) and `New(other)` (a copy); the eight fields read
// and write as values.
void RegisterTroopMatrixCfg(lua::LuaState& state) {
  using formation_bindings::BindPlainField;
  using C = TroopMatrixCfg;
  lua::SharedClassBinder<C> binder(state, "TroopMatrixCfg");
  binder
      .Static(
          "New", [] { return std::make_shared<C>(); },
          [](const C& other) { return std::make_shared<C>(other); },
          [](int32_t troopType, int32_t rangeDown, int32_t rangeUp, int32_t modMinNum,
             int32_t modMaxNum, int32_t needRow, int32_t useTroopType) {
            return std::make_shared<C>(troopType, rangeDown, rangeUp, modMinNum, modMaxNum, needRow,
                                       useTroopType);
          })
      .Method("ToString", &C::ToString);
  // The fields are bound one by one with no link between them: writing rangeUp or modMaxNum from a
  // script does not derive addMatrixNeedNum again. A script that changes a range has to set the
  // step itself or create a new row from the seven values. Copying with New(other) likewise takes
  // over the step as it stands.
  BindPlainField(binder, "troopType", &C::troopType);
  BindPlainField(binder, "rangeDown", &C::rangeDown);
  BindPlainField(binder, "rangeUp", &C::rangeUp);
  BindPlainField(binder, "modMinNum", &C::modMinNum);
  BindPlainField(binder, "modMaxNum", &C::modMaxNum);
  BindPlainField(binder, "needRow", &C::needRow);
  BindPlainField(binder, "useTroopType", &C::useTroopType);
  BindPlainField(binder, "addMatrixNeedNum", &C::addMatrixNeedNum);
}

}  // namespace orvessa
