/*
 * Adds the navigation base types and the game's path query types to the engine's type registry in
 * a single call.
 */
#include "formations/FormationsSubsystem.h"
#include "formations/MapNavGraphAsset.h"
#include "formations/MyAIDestinationSetter.h"
#include "formations/PathfindingMove.h"
#include "formations/PathfindingObstacle.h"
#include "formations/PathfindingSeeker.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/navigation/GraphModifier.h"
#include "platform/navigation/PathAgent.h"
#include "platform/navigation/PathSearchHost.h"
#include "platform/navigation/PathSeeker.h"

namespace orvessa {

void RegisterPathfindingQueryTypes() {
  engine::TypeRegistry::Add(navigation::PathSearchHost::StaticType());
  engine::TypeRegistry::Add(navigation::PathSeeker::StaticType());
  engine::TypeRegistry::Add(navigation::PathAgent::StaticType());
  engine::TypeRegistry::Add(navigation::GraphModifier::StaticType());
  // PathfindingMove, PathfindingSeeker and PathfindingObstacle derive from PathAgent, PathSeeker
  // and GraphModifier, which are added above them. Keep a new type below its base, and give it a
  // StaticType to pass here.
  engine::TypeRegistry::Add(PathfindingMove::StaticType());
  engine::TypeRegistry::Add(PathfindingSeeker::StaticType());
  engine::TypeRegistry::Add(MapNavGraphAsset::StaticType());
  engine::TypeRegistry::Add(PathfindingObstacle::StaticType());
  engine::TypeRegistry::Add(MyAIDestinationSetter::StaticType());
}

}  // namespace orvessa
