/*
 * Enters the battle classes in two separate lists: component types in the engine's type registry,
 * and one binding function per entry in the shared script binding list. The binding functions are
 * only stored here; each needs a Lua state as its argument and runs when one is set up. A new
 * component therefore needs a line in both lists, while a class that is only shown to scripts
 * needs just the binding.
 */
#include "battle/BattleSubsystem.h"

#include "battle/ArenaMgr.h"
#include "battle/BattleMapGrid.h"
#include "battle/CEffect.h"
#include "battle/CIndependentParticleSystem.h"
#include "battle/CRoleShowPlayer.h"
#include "battle/CScreenShakes.h"
#include "battle/ColliderAnimTrigger.h"
#include "battle/DungeonEditData.h"
#include "battle/DungeonEditHelper.h"
#include "battle/DungeonEditListHelper.h"
#include "battle/DungeonHangupHelper.h"
#include "battle/DungeonMgr.h"
#include "battle/DungeonsLayOut.h"
#include "battle/KERoleAction.h"
#include "battle/RealTimeParticle.h"
#include "battle/SkillBehaviour.h"
#include "battle/SkillMgr.h"
#include "battle/SkillRandomDistributionHelper.h"
#include "battle/SkillRangeBehaviour.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterBattleSubsystem() {
  // Each type added in this function also has a binding further down, but not the other way round:
  // PlotItem, for one, is created directly by the march registry with a scene object passed in,
  // and has a binding only.
  engine::TypeRegistry::Add(KERoleAction::StaticType());
  engine::TypeRegistry::Add(CRoleShowPlayer::StaticType());
  engine::TypeRegistry::Add(RealTimeParticle::StaticType());
  engine::TypeRegistry::Add(CScreenShakes::StaticType());
  engine::TypeRegistry::Add(ColliderAnimTrigger::StaticType());
  engine::TypeRegistry::Add(CEffect::StaticType());
  engine::TypeRegistry::Add(CIndependentParticleSystem::StaticType());
  engine::TypeRegistry::Add(BattleMapGrid::StaticType());
  engine::TypeRegistry::Add(DungeonsLayOut::StaticType());
  engine::TypeRegistry::Add(SkillMgr::StaticType());
  engine::TypeRegistry::Add(SkillBehaviour::StaticType());
  engine::TypeRegistry::Add(ArenaMgr::StaticType());
  engine::TypeRegistry::Add(DungeonMgr::StaticType());
  engine::TypeRegistry::Add(SkillRangeBehaviour::StaticType());
  engine::TypeRegistry::Add(SkillRandomDistributionHelper::StaticType());

  // Held by reference, because additions to a copy would never reach the shared list.
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  // The functions are passed by name, not called, so no Lua state has to exist yet.
  bindings.Add(RegisterDungeonMgr);
  bindings.Add(RegisterArenaMgr);
  bindings.Add(RegisterPlotItem);
  bindings.Add(RegisterKERoleAction);
  bindings.Add(RegisterCRoleShowPlayer);
  bindings.Add(RegisterRealTimeParticle);
  bindings.Add(RegisterCScreenShakes);
  bindings.Add(RegisterColliderAnimTrigger);
  bindings.Add(RegisterCEffect);
  bindings.Add(RegisterCIndependentParticleSystem);
  bindings.Add(RegisterBattleMapGrid);
  bindings.Add(RegisterDungeonsLayOut);
  bindings.Add(RegisterSkillMgr);
  // From here to RegisterSkillParticle the entries are bindings without a type registration.
  bindings.Add(RegisterEffectAttrParams);
  bindings.Add(RegisterSkillEventArgs);
  bindings.Add(RegisterSkillInstances);
  bindings.Add(RegisterSkillFactory);
  bindings.Add(RegisterSkillResourcePool);
  bindings.Add(RegisterSkillFrameAnimItem);
  bindings.Add(RegisterISkillObj);
  bindings.Add(RegisterSkillFrame);
  bindings.Add(RegisterSkillParticle);
  bindings.Add(RegisterSkillBehaviour);
  bindings.Add(RegisterSkillRangeBehaviour);
  bindings.Add(RegisterAreaShapes);
  bindings.Add(RegisterBattleUtil);
  bindings.Add(RegisterSkillRandomDistributionHelper);
  bindings.Add(RegisterSkillEffectMgr);

  // The dungeon idle view.
  engine::TypeRegistry::Add(DungeonEditData::StaticType());
  // The idle view's classes need both entries as well, so its types and bindings are kept together
  // as one block.
  engine::TypeRegistry::Add(DungeonHangupHelper::StaticType());
  engine::TypeRegistry::Add(DungeonEditHelper::StaticType());
  engine::TypeRegistry::Add(DungeonEditListHelper::StaticType());
  bindings.Add(RegisterDungeonEditData);
  bindings.Add(RegisterDungeonHangupHelper);
  bindings.Add(RegisterDungeonEditHelper);
  bindings.Add(RegisterDungeonEditListHelper);
}

}  // namespace orvessa
