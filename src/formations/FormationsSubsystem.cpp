#include "formations/FormationsSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "formations/MonsterFormation.h"
#include "formations/PathfindingMgr.h"
#include "formations/TexAnimImage.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetUnitDefine.h"
#include "formations/TroopsGuidePath.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterFormationsSubsystem() {
  engine::TypeRegistry::Add(TexSheetAnimBehaviour::StaticType());
  engine::TypeRegistry::Add(TexSheetUnitDefine::StaticType());
  engine::TypeRegistry::Add(TexAnimImage::StaticType());
  engine::TypeRegistry::Add(PathfindingMgr::StaticType());
  engine::TypeRegistry::Add(TroopsGuidePath::StaticType());
  engine::TypeRegistry::Add(MonsterFormation::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterTroopsGuidePath);
  bindings.Add(RegisterTexSheetAnimBehaviour);
  bindings.Add(RegisterTexSheetUnitDefine);
  bindings.Add(RegisterTexSheetAnimItem);
  bindings.Add(RegisterTexSheetAnimSpritePool);
  bindings.Add(RegisterTexAnimImage);
  // The drawing orientations and the route lines' styles.
  bindings.Add(RegisterEnumTexOrientation);
  bindings.Add(RegisterPathfindingMgr);
  bindings.Add(RegisterFormationTroops);
  // The monster model templates' unit layout.
  bindings.Add(RegisterMonsterFormation);
}

}  // namespace orvessa
