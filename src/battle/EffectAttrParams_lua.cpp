/*
 * Makes the effect record available to scripts. The class is bound with shared ownership: New
 * returns a shared pointer, and which form runs depends on the arguments. The methods are bound
 * straight to the C++ members, and the fields are then added one by one under their own names.
 */
#include <memory>

#include "battle/BattleSubsystem.h"
#include "battle/EffectAttrParams.h"
#include "battle/SkillScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A shared record: `EffectAttrParams.New()`, `.New(uuid, skillID)` or `.New(other)` (a copy),
// its fields as values, its setters with ':'; tostring gives its text form.
void RegisterEffectAttrParams(lua::LuaState& state) {
  using skill_binding_detail::BindField;
  using P = EffectAttrParams;
  lua::SharedClassBinder<P> params(state, "EffectAttrParams");
  params
      .Static(
          "New", [] { return std::make_shared<P>(); },
          [](int64_t uuid, int64_t skillID) { return std::make_shared<P>(uuid, skillID); },
          [](const P& other) { return std::make_shared<P>(other); })
      .Method("SetParams", &P::SetParams)
      .Method("SetDireType", &P::SetDireType)
      .Method("SetVariableSize", &P::SetVariableSize)
      .Method("SetIsGlobalBattleSkillOffset", &P::SetIsGlobalBattleSkillOffset)
      .Method("SetCfgData", &P::SetCfgData)
      .Method("SetDire", &P::SetDire)
      .Method("ToString", &P::ToString);
  // The string is the name scripts use and the member pointer is the storage behind it, so a C++
  // member can be renamed without breaking scripts as long as its string stays.
  BindField(params, "uuid", &P::uuid);
  BindField(params, "skillID", &P::skillID);
  BindField(params, "resName", &P::resName);
  BindField(params, "offset", &P::offset);
  BindField(params, "scale", &P::scale);
  BindField(params, "dire", &P::dire);
  BindField(params, "direType", &P::direType);
  BindField(params, "bVariableSize", &P::bVariableSize);
  BindField(params, "cfgData", &P::cfgData);
  BindField(params, "rotation", &P::rotation);
  BindField(params, "beforehandDire", &P::beforehandDire);
  // Together with rotation, this is a field that ToString leaves out, so a script has to read it
  // here.
  BindField(params, "isGlobalBattleSkillOffset", &P::isGlobalBattleSkillOffset);
}

}  // namespace orvessa
