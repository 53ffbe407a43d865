#include "formations/FormationsSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "formations/MonsterEditHelper.h"
#include "formations/MonsterEditID.h"
#include "formations/MonsterEditUnitPosition.h"
#include "formations/MonsterFormation.h"
#include "formations/PathRender.h"
#include "formations/PathfindingMgr.h"
#include "formations/TexAnimImage.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetUnitDefine.h"
#include "formations/TroopsGuidePath.h"
#include "formations/UnitFollowPoint.h"
#include "formations/UnitFormationDefine.h"
#include "formations/UnitFormationEditHelper.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterFormationsSubsystem() {
  engine::TypeRegistry::Add(TexSheetAnimBehaviour::StaticType());
  engine::TypeRegistry::Add(TexSheetUnitDefine::StaticType());
  engine::TypeRegistry::Add(TexAnimImage::StaticType());
  engine::TypeRegistry::Add(PathfindingMgr::StaticType());
  engine::TypeRegistry::Add(PathRender::StaticType());
  engine::TypeRegistry::Add(TroopsGuidePath::StaticType());
  engine::TypeRegistry::Add(MonsterFormation::StaticType());
  // The monster layouts' editing tools and the authored unit layouts.
  engine::TypeRegistry::Add(MonsterEditHelper::StaticType());
  engine::TypeRegistry::Add(MonsterEditUnitPosition::StaticType());
  engine::TypeRegistry::Add(MonsterEditID::StaticType());
  engine::TypeRegistry::Add(UnitFormationDefine::StaticType());
  engine::TypeRegistry::Add(UnitFollowPoint::StaticType());
  engine::TypeRegistry::Add(UnitFormationEditHelper::StaticType());
  // The path-finding package's components and the queries' own.
  RegisterPathfindingQueryTypes();

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterTroopsGuidePath);
  bindings.Add(RegisterTexSheetAnimBehaviour);
  bindings.Add(RegisterTexSheetUnitDefine);
  bindings.Add(RegisterTexSheetAnimItem);
  bindings.Add(RegisterTexSheetAnimSpritePool);
  bindings.Add(RegisterTexAnimImage);
  // The drawing orientations, the route lines, their records and the segment sprite.
  bindings.Add(RegisterEnumTexOrientation);
  bindings.Add(RegisterPathfindingMgr);
  bindings.Add(RegisterPathItem);
  bindings.Add(RegisterPathRender);
  bindings.Add(RegisterFormationTroops);
  // The formation builder's table rows, blocks, rows and matrices.
  bindings.Add(RegisterTroopMatrixCfg);
  bindings.Add(RegisterStructFormationData);
  bindings.Add(RegisterFormationTroopsRow);
  bindings.Add(RegisterFormationTroopsMatrix);
  // The monster model templates' unit layout.
  bindings.Add(RegisterMonsterFormation);
  // The monster layouts' editing tools and the authored unit layouts.
  bindings.Add(RegisterMonsterEditHelper);
  bindings.Add(RegisterMonsterEditUnitPosition);
  bindings.Add(RegisterMonsterEditID);
  bindings.Add(RegisterUnitFormationDefine);
  bindings.Add(RegisterUnitFollowPointGroup);
  bindings.Add(RegisterUnitFollowPoint);
  bindings.Add(RegisterUnitFormationEditHelper);
  // The older row layouts.
  bindings.Add(RegisterFormation);
  bindings.Add(RegisterFormation2);
  // The path-finding queries (the manager's query statics come with the manager's binding).
  bindings.Add(RegisterPathfindingMove);
  bindings.Add(RegisterPathfindingSeeker);
  bindings.Add(RegisterMapNavGraphAsset);
  bindings.Add(RegisterPathfindingObstacle);
  bindings.Add(RegisterPathObstacleItem);
  bindings.Add(RegisterMyAIDestinationSetter);
}

}  // namespace orvessa
