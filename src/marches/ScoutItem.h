#pragma once

#include <cstdint>
#include <memory>

#include "marches/MapBiology.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Routine.h"

namespace orvessa {

class TroopsMgr;
class TroopsUnitData;

// One scout on the world map: a scout sent to explore or investigate, or a transport cart
// (UnitType Transport). The march manager builds it from the scripts' table, registers it and
// starts its generation; from then on it is a map creature walking its server path. What it
// adds: its own root template for carts, one drawn unit instead of a formation, a move effect
// that trails behind it while it walks, and its position handed on to its far-zoom symbol.
// Recycled through the march manager's scout pool. Held through std::shared_ptr. Main thread
// only.
class ScoutItem : public MapBiology {
 public:
  // The root template of a transport cart.
  static constexpr const char* TransportRootPrefab = "Prefabs/troop/ScoutTransport.prefab";

  ScoutItem();

  // The overrides, in slot order.

  // The streamed base's map coordinates and world position; the main object and the root then
  // stand at that world position, each when it exists.
  void SetPos(int32_t x, int32_t z) override;
  using MapBiology::SetPos;
  // Loads the root (the cart template for a Transport, else the march manager's root template)
  // and then the one drawn unit.
  engine::Routine Generate() override;
  // Only a level other than the stored one switches the look.
  void CheckUpdatePrefabByLod(int32_t lod) override;
  // The main object when there is one, else the root.
  engine::SceneObject* GetMainObject() const override;
  // The creature's update, then (when ready) the map coordinates and the root's place, and the
  // far-zoom symbol moved along from level 2.
  void UpdateCurrPosition(int32_t x, int32_t z, bool isCurrWorldPos) override;
  // The creature's turn with the walk animation always on, then the move effect follows the
  // data's status.
  void TurnTo(float dire, bool isPlayWalkAnim) override;
  void TurnToImmediate() override;
  void ChangedStatus(int32_t status, bool isInit) override;

  // The one drawn unit from the march manager's scout soldier; `isInit` is not used.
  void SetScoutUnit(bool isInit);
  // The move effect is shown behind the scout in the walking and investigating statuses and
  // hidden in every other; nothing until ready or without an effect.
  void SetMoveEffectActive(int32_t status);
  // Places the move effect behind the scout along its facing and turns it a quarter turn from
  // it; nothing in the arena scene or without an effect.
  void SetMoveEffectDire();

  // The first child of the root, when it has children; the move effect is its first child when
  // it has more than 2.
  ORVESSA_PROPERTY engine::Transform* effectRoot() const { return m_effectRoot.Get(); }
  ORVESSA_PROPERTY engine::SceneObject* moveEffect() const { return m_moveEffect.Get(); }

 private:
  friend class TroopsMgr;

  // Sets up the arrived root object and starts the unit's load.
  void OnRootArrived(engine::SceneObject* root);
  // Places and registers the arrived unit object, then completes the scout.
  void OnUnitArrived(engine::SceneObject* object, const std::shared_ptr<TroopsUnitData>& record);
  // The completion once the unit is made: status, script "Init", path, zoom level and effect.
  void OnScoutUnitCreateOver();
  // The march manager takes the scout out of its registry: its objects go (ShiftDestroy), it
  // leaves always-in-sight, and its pending loads are cancelled.
  void LeaveRegistry();
  // The march manager's scout pool hands the object out again: everything of its earlier life
  // goes, so that a late load of that life finds nothing to join.
  void ResetForReuse();

  engine::Ref<engine::Transform> m_effectRoot;
  engine::Ref<engine::SceneObject> m_moveEffect;
  // Counts the scout's lives in the pool; a unit load started in an earlier life is discarded.
  uint32_t m_life = 0;
};

}  // namespace orvessa
