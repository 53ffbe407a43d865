#include "world/objects/WorldObjectPool.h"

#include <memory>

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
  return ClassObjectPool<T>(size, size + 1);
}

// Every pool of the class, made together on first use.
struct WorldPools {
  ClassObjectPool<ProceduralElememt> elememts = MakeWorldPool<ProceduralElememt>(350);
  ClassObjectPool<ProceduralCity> cities = MakeWorldPool<ProceduralCity>(20);
  ClassObjectPool<ProceduralCreature> creatures = MakeWorldPool<ProceduralCreature>(20);
};

std::unique_ptr<WorldPools>& WorldPoolsSlot() {
  static std::unique_ptr<WorldPools> pools;
  return pools;
}

WorldPools& TheWorldPools() {
  std::unique_ptr<WorldPools>& pools = WorldPoolsSlot();
  if (!pools) pools = std::make_unique<WorldPools>();
  return *pools;
}

// Puts `elem` back into `pool` when it is of the pool's class.
template <class T>
void RecycleIntoWorldPool(ClassObjectPool<T>& pool, const std::shared_ptr<ProceduralLua>& elem) {
  if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(elem)) {
    pool.Recycle(typed);
    return;
  }
  engine::Debug::LogError("WorldObjectPool.Release: an object of pool type " +
                          std::to_string(elem->PoolType) + " is not of that pool's class\n");
}

}  // namespace

std::shared_ptr<ProceduralElememt> WorldObjectPool::SpawnElememt(int32_t x, int32_t z) {
  std::shared_ptr<ProceduralElememt> elem = TheWorldPools().elememts.Spawn(true);
  elem->UnRelease();
  elem->SetPos(x, z);
  elem->PoolType = 1;
  return elem;
}

std::shared_ptr<ProceduralCity> WorldObjectPool::SpawnCity() {
  std::shared_ptr<ProceduralCity> city = TheWorldPools().cities.Spawn(true);
  city->UnRelease();
  city->PoolType = 5;
  return city;
}

std::shared_ptr<ProceduralCreature> WorldObjectPool::SpawnCreature() {
  std::shared_ptr<ProceduralCreature> creature = TheWorldPools().creatures.Spawn(true);
  creature->UnRelease();
  return creature;
}

void WorldObjectPool::Release(const std::shared_ptr<ProceduralLua>& elem) {
  if (!elem) return;
  WorldPools& pools = TheWorldPools();
  switch (elem->PoolType) {
    case 1:
      RecycleIntoWorldPool(pools.elememts, elem);
      break;
    case 5:
      RecycleIntoWorldPool(pools.cities, elem);
      break;
    default:
      // Types 2, 3, 4 and 6 are the monster pools, which come with the monster classes; the
      // world builds no monsters yet. 0 and anything else never came from a pool.
      break;
  }
}

void WorldObjectPool::ReleaseCreature(const std::shared_ptr<ProceduralCreature>& creature) {
  if (!creature) return;
  creature->Check();
  TheWorldPools().creatures.Recycle(creature);
}

void WorldObjectPool::ResetStatics() {
  WorldPoolsSlot().reset();
}

}  // namespace orvessa
