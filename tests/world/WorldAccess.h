#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lua/LuaTable.h"
#include "world/World.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

// What the tests read and write of the world registry's private state. One definition for every
// test program: a friend of World.
struct WorldAccess {
  static const TileGroupTable& Tiles() { return World::Instance()->_tiles; }
  static std::vector<std::shared_ptr<ProceduralGroup>>& Visibles() {
    return World::Instance()->_visibles;
  }
  static const std::shared_ptr<ProceduralGroup>& MovableGroup() {
    return World::Instance()->_movabledGroup;
  }
  static bool NeedUpdateMover() { return World::Instance()->_needUpdateMover; }
  // A map object filed under its id, as the world's own creation would file it.
  static void PutElement(int64_t id, const std::shared_ptr<ProceduralElememt>& element) {
    World::Instance()->_elementDict.try_emplace(id, element);
  }
  // The element registry itself, for tests that file an object of their own.
  static InsertionOrderedMap<int64_t, std::shared_ptr<ProceduralElememt>>& Elements() {
    return World::Instance()->_elementDict;
  }
  // The registry's filing of a new monster, for a set-up the monster classes cannot produce.
  static void RegisterMonster(int64_t id, const std::shared_ptr<WorldMonster>& monster,
                              ElementFlag flag, const lua::LuaTable& param) {
    World::Instance()->RegisterMonster(id, monster, flag, param, lua::LuaTable());
  }
  // The permanent object under `id` (the icon sets), or none.
  static std::shared_ptr<ProceduralLua> Permanent(int64_t id) {
    const auto& permanent = World::Instance()->_permanent;
    const auto found = permanent.find(id);
    return found == permanent.end() ? nullptr : found->second;
  }
};

}  // namespace orvessa
