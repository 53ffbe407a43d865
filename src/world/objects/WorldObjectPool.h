#pragma once

#include <cstdint>
#include <memory>

namespace orvessa {

class ProceduralCity;
class ProceduralCreature;
class ProceduralElememt;
class ProceduralLua;
class ProceduralMonster;
class ProceduralMonsterBoss;
class ProceduralMonsterHolySpring;
class ProceduralMonsterModel;

// The pools of streamed objects, one per pool type: elements (type 1, 350), unit monsters
// (type 2, 100), holy-spring monsters (type 3, 20), bosses (type 4, 20), cities (type 5, 20),
// model monsters (type 6, 20) and creatures (no type, 20). All are made together when the pools
// are first used, each with one object above its size ready, and each keeps at most its size of
// returned objects; a spawn from an empty pool makes a new object. The world registry draws on
// neither the holy-spring nor the model pool: it makes model monsters new. Main thread only.
class WorldObjectPool {
 public:
  WorldObjectPool() = delete;

  // An element from pool type 1, no longer released, placed at (x, z).
  static std::shared_ptr<ProceduralElememt> SpawnElememt(int32_t x, int32_t z);
  // A unit monster from pool type 2, no longer released.
  static std::shared_ptr<ProceduralMonster> SpawnMonster();
  // A holy-spring monster from pool type 3, no longer released.
  static std::shared_ptr<ProceduralMonsterHolySpring> SpawnMonsterHolySpring();
  // A boss from pool type 4, no longer released.
  static std::shared_ptr<ProceduralMonsterBoss> SpawnMonsterBoss();
  // A city from pool type 5, no longer released.
  static std::shared_ptr<ProceduralCity> SpawnCity();
  // A model monster from pool type 6, no longer released.
  static std::shared_ptr<ProceduralMonsterModel> SpawnMonsterModel();
  // A creature, no longer released; creatures have no pool type.
  static std::shared_ptr<ProceduralCreature> SpawnCreature();
  // Returns an object whose Release already ran to the pool its PoolType names; other types
  // (0 for objects that never came from a pool) are not taken back.
  static void Release(const std::shared_ptr<ProceduralLua>& elem);
  // Reports a creature that still has an owner (an error line), then returns it to its pool.
  static void ReleaseCreature(const std::shared_ptr<ProceduralCreature>& creature);

  // Test hook: drops the pools, so the next use makes them again.
  static void ResetStatics();

 private:
  // The benches check the pools' keep limits through this.
  friend struct WorldObjectPoolAccess;
  // The objects waiting in the pool of `poolType` (1 to 6; 0 for the creatures' pool), or -1
  // for another type.
  static int PooledCount(int32_t poolType);
};

}  // namespace orvessa
