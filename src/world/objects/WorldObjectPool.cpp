/*
 * Hands out streamed objects from one set of typed pools, built on first use, and takes them back.
 * Except for creatures, a spawn marks the object with its pool's number, and Release later picks
 * the pool by that number alone, so both sides must agree on the numbering. Creatures carry no
 * number from here and have their own way back.
 */
#include "world/objects/WorldObjectPool.h"

#include <memory>

#include "marches/ProceduralMonster.h"
#include "marches/ProceduralMonsterBoss.h"
#include "marches/ProceduralMonsterHolySpring.h"
#include "marches/ProceduralMonsterModel.h"
#include "platform/engine/app/Debug.h"
#include "resources/cache/ClassObjectPool.h"
#include "world/ProceduralCity.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralElememt.h"

namespace orvessa {

namespace {

// A pool of `size` that starts with one object above its size.
template <class T>
ClassObjectPool<T> MakeWorldPool(int size) {
  // For the elements this passes 350 and 351, for the bosses 20 and 21.
  return ClassObjectPool<T>(size, size + 1);
}

// Every pool of the class, made together on first use, in pool-type order.
struct WorldPools {
  ClassObjectPool<ProceduralElememt> elememts = MakeWorldPool<ProceduralElememt>(350);
  ClassObjectPool<ProceduralMonster> monsters = MakeWorldPool<ProceduralMonster>(100);
  ClassObjectPool<ProceduralMonsterHolySpring> holySprings =
      MakeWorldPool<ProceduralMonsterHolySpring>(20);
  ClassObjectPool<ProceduralMonsterBoss> bosses = MakeWorldPool<ProceduralMonsterBoss>(20);
  ClassObjectPool<ProceduralCity> cities = MakeWorldPool<ProceduralCity>(20);
  ClassObjectPool<ProceduralMonsterModel> models = MakeWorldPool<ProceduralMonsterModel>(20);
  ClassObjectPool<ProceduralCreature> creatures = MakeWorldPool<ProceduralCreature>(20);
};

// Kept apart from TheWorldPools so that ResetStatics can empty the slot without building the pools
// first.
std::unique_ptr<WorldPools>& WorldPoolsSlot() {
  static std::unique_ptr<WorldPools> pools;
  return pools;
}

// Builds the set whenever the slot is empty: on first use and again after ResetStatics. A
// reference obtained here must not be kept across a reset, which destroys what it points to.
WorldPools& TheWorldPools() {
  std::unique_ptr<WorldPools>& pools = WorldPoolsSlot();
  if (!pools) pools = std::make_unique<WorldPools>();
  return *pools;
}

// An object of `pool`, no longer released, marked with the pool's type.
template <class T>
std::shared_ptr<T> SpawnFromWorldPool(ClassObjectPool<T>& pool, int32_t poolType) {
  std::shared_ptr<T> object = pool.Spawn(true);
  object->UnRelease();
  object->PoolType = poolType;
  return object;
}

// Puts `elem` back into `pool` when it is of the pool's class.
template <class T>
void RecycleIntoWorldPool(ClassObjectPool<T>& pool, const std::shared_ptr<ProceduralLua>& elem) {
  // The cast also accepts classes derived from T. An object whose PoolType disagrees with its
  // class fails it, joins no pool and leaves only the error line.
  if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(elem)) {
    pool.Recycle(typed);
    return;
  }
  engine::Debug::LogError("WorldObjectPool.Release: an object of pool type " +
                          std::to_string(elem->PoolType) + " is not of that pool's class\n");
}

}  // namespace

// Takes the steps of SpawnFromWorldPool, with the placement added between UnRelease and the pool
// type mark.
std::shared_ptr<ProceduralElememt> WorldObjectPool::SpawnElememt(int32_t x, int32_t z) {
  std::shared_ptr<ProceduralElememt> elem = TheWorldPools().elememts.Spawn(true);
  elem->UnRelease();
  elem->SetPos(x, z);
  elem->PoolType = 1;
  return elem;
}

// The number passed here and in the spawns below has to match the case for the same pool in
// Release and in PooledCount.
std::shared_ptr<ProceduralMonster> WorldObjectPool::SpawnMonster() {
  return SpawnFromWorldPool(TheWorldPools().monsters, 2);
}

std::shared_ptr<ProceduralMonsterHolySpring> WorldObjectPool::SpawnMonsterHolySpring() {
  return SpawnFromWorldPool(TheWorldPools().holySprings, 3);
}

std::shared_ptr<ProceduralMonsterBoss> WorldObjectPool::SpawnMonsterBoss() {
  return SpawnFromWorldPool(TheWorldPools().bosses, 4);
}

std::shared_ptr<ProceduralCity> WorldObjectPool::SpawnCity() {
  return SpawnFromWorldPool(TheWorldPools().cities, 5);
}

std::shared_ptr<ProceduralMonsterModel> WorldObjectPool::SpawnMonsterModel() {
  return SpawnFromWorldPool(TheWorldPools().models, 6);
}

// Leaves PoolType as it was, so Release cannot find the creature's pool; the way back is
// ReleaseCreature.
std::shared_ptr<ProceduralCreature> WorldObjectPool::SpawnCreature() {
  std::shared_ptr<ProceduralCreature> creature = TheWorldPools().creatures.Spawn(true);
  creature->UnRelease();
  return creature;
}

// Null is ignored. An object spawned before a ResetStatics still carries its number and so goes
// into the newly built pool of that type.
void WorldObjectPool::Release(const std::shared_ptr<ProceduralLua>& elem) {
  if (!elem) return;
  WorldPools& pools = TheWorldPools();
  switch (elem->PoolType) {
    case 1:
      RecycleIntoWorldPool(pools.elememts, elem);
      break;
    case 2:
      RecycleIntoWorldPool(pools.monsters, elem);
      break;
    case 3:
      RecycleIntoWorldPool(pools.holySprings, elem);
      break;
    case 4:
      RecycleIntoWorldPool(pools.bosses, elem);
      break;
    case 5:
      RecycleIntoWorldPool(pools.cities, elem);
      break;
    case 6:
      RecycleIntoWorldPool(pools.models, elem);
      break;
    default:
      // 0 and anything else never came from a pool.
      break;
  }
}

void WorldObjectPool::ReleaseCreature(const std::shared_ptr<ProceduralCreature>& creature) {
  if (!creature) return;
  // Runs before Recycle, so it sees the creature as its user left it. Nothing is returned to act
  // on: the creature goes back to the pool even when an owner is reported.
  creature->Check();
  TheWorldPools().creatures.Recycle(creature);
}

// Objects handed out earlier live on through the shared pointers their users hold.
void WorldObjectPool::ResetStatics() {
  WorldPoolsSlot().reset();
}

// Asking for a count builds the pools when there are none, even if the answer is -1. Type 0 means
// the creatures here, while Release treats 0 as belonging to no pool.
int WorldObjectPool::PooledCount(int32_t poolType) {
  WorldPools& pools = TheWorldPools();
  switch (poolType) {
    case 0:
      return pools.creatures.GetPoolCurrCount();
    case 1:
      return pools.elememts.GetPoolCurrCount();
    case 2:
      return pools.monsters.GetPoolCurrCount();
    case 3:
      return pools.holySprings.GetPoolCurrCount();
    case 4:
      return pools.bosses.GetPoolCurrCount();
    case 5:
      return pools.cities.GetPoolCurrCount();
    case 6:
      return pools.models.GetPoolCurrCount();
    default:
      return -1;
  }
}

}  // namespace orvessa
