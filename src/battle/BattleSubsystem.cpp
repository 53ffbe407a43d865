#include "battle/BattleSubsystem.h"

#include "battle/ArenaMgr.h"
#include "battle/CRoleShowPlayer.h"
#include "battle/DungeonMgr.h"
#include "battle/DungeonsLayOut.h"
#include "battle/KERoleAction.h"
#include "battle/RealTimeParticle.h"
#include "battle/SkillMgr.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterBattleSubsystem() {
  engine::TypeRegistry::Add(KERoleAction::StaticType());
  engine::TypeRegistry::Add(CRoleShowPlayer::StaticType());
  engine::TypeRegistry::Add(RealTimeParticle::StaticType());
  engine::TypeRegistry::Add(DungeonsLayOut::StaticType());
  engine::TypeRegistry::Add(SkillMgr::StaticType());
  engine::TypeRegistry::Add(ArenaMgr::StaticType());
  engine::TypeRegistry::Add(DungeonMgr::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterDungeonMgr);
  bindings.Add(RegisterArenaMgr);
  bindings.Add(RegisterPlotItem);
  bindings.Add(RegisterKERoleAction);
  bindings.Add(RegisterCRoleShowPlayer);
  bindings.Add(RegisterRealTimeParticle);
  bindings.Add(RegisterDungeonsLayOut);
  bindings.Add(RegisterSkillMgr);
  bindings.Add(RegisterSkillResourcePool);
  bindings.Add(RegisterSkillFrameAnimItem);
}

}  // namespace orvessa
