/*
 * Sets up a world scene with the input dispatcher and the building manager and puts Lua recorders
 * on the script side, so tests can read back what the manager did. The constructor defines the
 * recorders, builds the scene, adds the own and the foreign city and then empties the event list.
 * From there AddBuilding goes through the Lua binding, Building looks the result up in the
 * manager, and TakeEvents and TakeCalls fetch what the recorders collected. The destructor resets
 * static state that would otherwise reach the next test.
 */
#include "world/BuildManagerFixture.h"

#include <gtest/gtest.h>

#include "battle/DungeonMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"

namespace build_manager_test {

BuildManagerFixture::BuildManagerFixture() {
  // Runs before the scene exists, so an event emitted during set-up already finds Events.Emit.
  Run(R"(
    events = {}
    Events = {Emit = function(self, name, a, b)
      events[#events + 1] = name .. ' ' .. tostring(a)
      lastEvent = {a = a, b = b}
    end}
    calls = {}
    function BuildingScript(id)
      local script = {}
      function script.Init(self, city) calls[#calls + 1] = 'Init ' .. id .. ' ' .. city end
      function script.OnDataUpdate(self, param, city)
        calls[#calls + 1] = 'OnDataUpdate ' .. id .. ' ' .. city
      end
      function script.Destroy(self) calls[#calls + 1] = 'Destroy ' .. id end
      return script
    end
  )");
  engine::SceneObject* scene = engine::SceneObject::Create("Buildings");
  input_ = scene->AddComponent<orvessa::SceneManager>();
  builds_ = scene->AddComponent<orvessa::BuildManager>();
  orvessa::World::SetHotCityID(kOwnCity);
  for (const int64_t city : {kOwnCity, kForeignCity}) {
    orvessa::World::AddCity(city, Params(kTileFive, kTileFive), Table("return {}"));
  }
  orvessa::BuildManager::SetMyCityId(kOwnCity);
  Step();
  // Drops what the set-up and its first frame emitted, so a test's first take holds only its own
  // events.
  TakeEvents();
}

BuildManagerFixture::~BuildManagerFixture() {
  orvessa::BuildManager::pickedAnim = nullptr;
  orvessa::DungeonMgr::B_INGUIDE = false;
}

void BuildManagerFixture::AddBuilding(int64_t city, int64_t id, const std::string& prefab,
                                      const std::string& pos) {
  // The table is Lua source text, so pos is pasted in as a table constructor and prefab must not
  // contain a single quote. bid is ten times the id: id 2 gets bid 20.
  const std::string chunk = "BuildManager.AddBuild(" + std::to_string(city) +
                            ", {id = " + std::to_string(id) + ", bid = " + std::to_string(id * 10) +
                            ", pos = " + pos + ", lPrefab = '" + prefab +
                            "', config = {}}, BuildingScript(" + std::to_string(id) + "))";
  Run(chunk);
}

std::shared_ptr<orvessa::BuildEntity> BuildManagerFixture::Building(int64_t city,
                                                                    int64_t id) const {
  const auto group = orvessa::BuildManager::GetBuildsInCity(city, false);
  return group ? group->Get(id) : nullptr;
}

std::vector<std::string> BuildManagerFixture::TakeEvents() {
  return testing_support::TakeList(lua_, "events");
}

std::vector<std::string> BuildManagerFixture::TakeCalls() {
  return testing_support::TakeList(lua_, "calls");
}

engine::SceneObject* BuildManagerFixture::GiveObject(
    const std::shared_ptr<orvessa::BuildEntity>& building,
    const std::vector<std::string>& children) {
  engine::SceneObject* object = engine::SceneObject::Create("Building");
  for (const std::string& path : children) {
    engine::Transform* parent = object->GetTransform();
    std::size_t start = 0;
    for (;;) {
      // Takes the path one name at a time: in "Towers/WatchTower" the slash is at 6, the first
      // name is "Towers", and start moves to 7 for "WatchTower". Existing nodes are reused, so
      // paths with the same prefix share it.
      const std::size_t slash = path.find('/', start);
      const std::string name =
          path.substr(start, slash == std::string::npos ? slash : slash - start);
      engine::Transform* child = parent->Find(name);
      if (!child) {
        child = engine::SceneObject::Create(name)->GetTransform();
        child->SetParent(parent, false);
      }
      parent = child;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
  }
  building->buildObject = engine::Ref<engine::SceneObject>(object);
  return object;
}

void BuildManagerFixture::Settle(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

}  // namespace build_manager_test
