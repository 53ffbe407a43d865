#include "support/PlainScaleWorld.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "core/helper/Log.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/MapBiologyOperation.h"
#include "marches/UnitMove.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/ResourceMgr.h"
#include "support/BenchFolders.h"
#include "support/HeapSettle.h"
#include "support/PlainMapWalker.h"
#include "support/PlainScaleFrame.h"
#include "support/ScaleProbe.h"
#include "world/World.h"
#include "world/mapdata/MapTileReference.h"

namespace bench_support {

namespace plain_scale {

constexpr float kTile = 180.0f;
constexpr int kTiles = ScaleMapFiles::kTiles;
constexpr int kObjectsPerPass = 30;
constexpr int kStepsPerFrame = 3;
constexpr size_t kParkedRoots = 200;
constexpr size_t kPooledObjects = 100;
// The sight border of a march in the camera rectangle test.
constexpr float kMarchBorder = 6.0f;

using Clock = std::chrono::steady_clock;

int32_t Nearest(float v) {
  return static_cast<int32_t>(std::nearbyint(v));
}

// A tile of the streaming square: its root, its terrain and the objects under it, a count that
// tells the answers asked for before the tile was reset from the current ones, and how many
// answers of the current batch arrived. A destroyed tile keeps its count: what it asked for
// before it went still arrives and is turned away.
struct Tile {
  engine::SceneObject* root = nullptr;
  engine::SceneObject* terrain = nullptr;
  std::vector<engine::SceneObject*> objects;
  int32_t level = -1;
  int32_t generation = 0;
  int32_t arrived = 0;
  bool live = false;
};

struct Member {
  int32_t model = -1;
  float x = 0.0f;
  float z = 0.0f;
  float border = 0.0f;
  bool inSight = false;
  bool queued = false;
  engine::SceneObject* object = nullptr;
};

// A queued object of the plain generation routine: a probe or a member.
struct Queued {
  std::shared_ptr<ScaleProbe> probe;
  int32_t member = -1;
};

// A plain march: its root and units, and its walker's and units' entries in the arithmetic.
struct March {
  int64_t id = 0;
  engine::SceneObject* root = nullptr;
  std::vector<engine::SceneObject*> units;
  int32_t wantedUnits = 0;
  int32_t walker = -1;
  // The real march's state taken before this march's root arrived.
  std::optional<ScaleFrame::MarchReady> pending;
  bool inSight = true;
  bool gone = false;
};

}  // namespace plain_scale

using namespace plain_scale;

// Where a march's mover is: the mover's frame delta (the scaled frame time), the walker's step
// over the arithmetic's arrays, written to the root's transform.
class PlainScaleWalkerTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainScaleWalkerTick)

 public:
  PlainScaleFrame* walkers = nullptr;
  int32_t walker = -1;
  float lastRealtime = 0.0f;

 protected:
  void OnEnable() override { lastRealtime = engine::Time::RealtimeSinceStartup(); }
  void OnTick() override {
    const float dt = MoverFrameDelta(lastRealtime);
    if (walker < 0) return;
    GetTransform()->SetPosition(walkers->StepWalker(static_cast<size_t>(walker), dt));
  }
};

const engine::TypeInfo& PlainScaleWalkerTick::StaticType() {
  static const engine::TypeInfo type("PlainScaleWalkerTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainScaleWalkerTick>(); });
  return type;
}

// Where a unit's UnitMove is: a moving unit steps toward its place, written to its transform.
class PlainScaleUnitTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainScaleUnitTick)

 public:
  PlainScaleFrame* walkers = nullptr;
  int32_t unit = -1;

 protected:
  void OnTick() override {
    if (unit < 0 || !walkers->UnitMoving(static_cast<size_t>(unit))) return;
    GetTransform()->SetLocalPosition(
        walkers->StepUnit(static_cast<size_t>(unit), engine::Time::DeltaTime()));
  }
};

const engine::TypeInfo& PlainScaleUnitTick::StaticType() {
  static const engine::TypeInfo type("PlainScaleUnitTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainScaleUnitTick>(); });
  return type;
}

// Where a unit's animator is: its state tested (no turn, fade or death runs in the bench).
class PlainScaleAnimatorTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainScaleAnimatorTick)

 public:
  int64_t* tests = nullptr;
  bool turning = false;
  bool dying = false;
  float fadeTarget = -1.0f;

 protected:
  void OnTick() override {
    if (!turning && !dying && fadeTarget < 0.0f) return;
    ++*tests;
  }
};

const engine::TypeInfo& PlainScaleAnimatorTick::StaticType() {
  static const engine::TypeInfo type("PlainScaleAnimatorTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainScaleAnimatorTick>(); });
  return type;
}

// Everything the plain world keeps: the map's paths and records, the tiles, the members, the
// generation queue, the marches and their pools, and the component that runs a frame's streaming
// and sight work.
class PlainScaleParts {
 public:
  PlainScaleParts(const ScaleMapFiles& map, orvessa::ResourceMgr& cache)
      : map_(map), cache_(cache) {
    for (int kind = 0; kind < ScaleMapFiles::kKinds; ++kind) {
      std::array<std::string, 6>& paths = terrainPaths_.emplace_back();
      for (size_t lod = 0; lod < paths.size(); ++lod) {
        paths[lod] = orvessa::MapTileReference::GetTilePrefabPath(
            ScaleMapFiles::KindName(kind), orvessa::MapTileReference::DefaultTilePrefabID[lod]);
      }
    }
    for (const auto& objects : map.kindObjects) {
      std::vector<int32_t>& paths = kindObjectPaths_.emplace_back();
      for (const ScaleMapFiles::Object& object : objects) paths.push_back(PathIndex(object));
    }
    for (const auto& objects : map.tileExtras) {
      std::vector<int32_t>& paths = extraPaths_.emplace_back();
      for (const ScaleMapFiles::Object& object : objects) paths.push_back(PathIndex(object));
    }
    tiles_.resize(static_cast<size_t>(kTiles) * kTiles);
    marchesRoot_ = engine::SceneObject::Create("PlainMarches");
    poolRoot_ = engine::SceneObject::Create("PlainPool");
    unitTemplate_ = engine::SceneObject::Create("PlainUnitObj");
    unitTemplate_->GetTransform()->SetParent(poolRoot_->GetTransform(), false);
  }

  // ---------------------------------------------------------------------------------------------
  // The frame's work before its player step (what the real frame's routines and ticks do at its
  // start) and after it (what the real frame did that the log saw afterwards).
  // ---------------------------------------------------------------------------------------------

  void Before(const ScaleFrame& frame) {
    for (std::shared_ptr<ScaleProbe>& probe : nextProbes_) queue_.push_back({std::move(probe), -1});
    nextProbes_.clear();
    if (frame.membersCleared) ClearMembers();
    for (const ScaleFrame::Member& added : frame.members) {
      Member& member = members_.emplace_back();
      member.model = added.model.empty() ? -1 : PathIndex(added.model);
      member.x = added.x;
      member.z = added.z;
      member.border = added.border;
      newMembers_ = true;
    }
    for (const std::string& path : frame.loads) {
      cache_.InstantiateAsyncSlack(path, [this](engine::Object* asset) {
        GiveBack(dynamic_cast<engine::SceneObject*>(asset));
      });
    }
    for (const ScaleFrame::MarchMade& made : frame.marchesMade) MakeMarch(made);
    if (frame.zoomSwitch) WalkEveryPath();
    for (int s = 0; s < frame.scoutsSent; ++s) SendScout();
  }

  void Streaming(const ScaleFrame& frame) {
    const bool squareMoved = frame.viewChanged || frame.range != range_ || frame.lod != lod_;
    if (frame.lod != lod_) {
      lod_ = frame.lod;
      for (size_t t = 0; t < tiles_.size(); ++t) {
        if (tiles_[t].live) Refresh(static_cast<int32_t>(t));
      }
    }
    if (squareMoved) {
      range_ = frame.range;
      UpdateSquare(frame.centre);
    }
    if (frame.viewChanged || newMembers_) TestMembers(frame.view);
    if (frame.viewChanged) TestMarches(frame.view);
    newMembers_ = false;
  }

  void After(const ScaleFrame& frame) {
    for (const ScaleFrame::MarchUnits& thinned : frame.marchesThinned) Thin(thinned);
    for (int64_t id : frame.marchesDestroyed) DestroyMarch(id);
    for (const ScaleFrame::MarchShown& shown : frame.marchesShown) Show(shown);
    for (int64_t id : frame.marchesStopped) Stop(id);
    for (int s = 0; s < frame.scoutsTaken; ++s) TakeScoutBack();
  }

  // What is not the frame's work: the bench's and the scripts' calls between frames (probes made,
  // roots parked, pools cycled: before it) and the walkers taking the real marches' states
  // (after it).
  void ScriptCalls(const ScaleFrame& frame) {
    for (int32_t steps : frame.probes) nextProbes_.push_back(IdleProbe(steps));
    for (int64_t id : frame.rootsParked) ParkRoot(id);
    CyclePool(unitPool_, frame.unitPoolCycle);
    CyclePool(rootPool_, frame.rootPoolCycle);
  }
  void TakeStates(const ScaleFrame& frame) {
    for (const ScaleFrame::MarchReady& state : frame.marchesReady) TakeState(state);
  }

  // The largest distance of a sampled march from its walker so far; a march the real frame put
  // somewhere anew (its walker takes that state next) is not compared in that frame.
  void Compare(const ScaleFrame& frame) {
    for (const ScaleFrame::MarchPlace& place : frame.sampled) {
      const auto anew = std::find_if(frame.marchesReady.begin(), frame.marchesReady.end(),
                                     [&place](const auto& state) { return state.id == place.id; });
      if (anew != frame.marchesReady.end()) continue;
      const auto found = marchIndex_.find(place.id);
      if (found == marchIndex_.end()) continue;
      const March& march = marches_[found->second];
      if (march.walker < 0 || !march.root) continue;
      const engine::Vector3 walked = march.root->GetTransform()->Position();
      const float dx = walked.x - place.position.x;
      const float dz = walked.z - place.position.z;
      const double gap = std::sqrt(dx * dx + dz * dz);
      largestGap = std::max(largestGap, gap);
    }
  }

  engine::Routine Generate() {
    for (;;) {
      int finished = 0;
      bool generated = false;
      do {
        if (queue_.empty()) {
          ++finished;
          continue;
        }
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        if (next.probe) {
          engine::Routine routine = next.probe->Generate();
          int steps = 0;
          while (!routine.Step().ended) {
            if (++steps < kStepsPerFrame) continue;
            steps = 0;
            engine::Yield nextFrame = engine::Yield::NextFrame();
            co_yield std::move(nextFrame);
          }
        } else {
          LoadMember(next.member);
        }
        ++finished;
        generated = true;
      } while (finished < kObjectsPerPass);
      if (generated) {
        engine::Yield nextFrame = engine::Yield::NextFrame();
        co_yield std::move(nextFrame);
      } else {
        engine::Yield endOfFrame = engine::Yield::EndOfFrame();
        co_yield std::move(endOfFrame);
      }
    }
  }

  double largestGap = 0.0;

 private:
  int32_t PathIndex(const std::string& path) {
    const auto found = pathIndex_.find(path);
    if (found != pathIndex_.end()) return found->second;
    paths_.push_back(path);
    return pathIndex_[path] = static_cast<int32_t>(paths_.size() - 1);
  }
  int32_t PathIndex(const ScaleMapFiles::Object& object) {
    switch (object.mode) {
      case 0:
        return PathIndex(orvessa::MapTileReference::GetTileObjectPrefab(object.name));
      case 1:
        return PathIndex(orvessa::MapTileReference::GetTileObjectPrefab1(object.name));
      default:
        return PathIndex(orvessa::MapTileReference::GetTileObjectPrefab2(object.name));
    }
  }

  // A probe of `steps` steps that is neither running nor queued, made when there is none (the
  // real frames queue their probes again once they ended).
  std::shared_ptr<ScaleProbe> IdleProbe(int32_t steps) {
    for (const std::shared_ptr<ScaleProbe>& probe : probes_) {
      if (probe->StepCount() == steps && !probe->running && probe.use_count() == 1) return probe;
    }
    return probes_.emplace_back(std::make_shared<ScaleProbe>(steps));
  }

  void GiveBack(engine::SceneObject* object) {
    if (object) cache_.DestroyObj(object);
  }

  // ---------------------------------------------------------------------------------------------
  // Tiles
  // ---------------------------------------------------------------------------------------------

  void UpdateSquare(const engine::Vector2& centre) {
    const int32_t ax = Nearest((centre.x - 90.0f) / kTile);
    const int32_t az = Nearest((centre.y - 90.0f) / kTile);
    for (size_t k = 0; k < liveTiles_.size();) {
      const int32_t t = liveTiles_[k];
      const int32_t x = t % kTiles;
      const int32_t z = t / kTiles;
      if (std::abs(x - ax) > range_ || std::abs(z - az) > range_) {
        DestroyTile(t);
        liveTiles_[k] = liveTiles_.back();
        liveTiles_.pop_back();
      } else {
        ++k;
      }
    }
    for (int32_t x = ax - range_; x <= ax + range_; ++x) {
      for (int32_t z = az - range_; z <= az + range_; ++z) {
        if (x < 0 || z < 0 || x >= kTiles || z >= kTiles) continue;
        const int32_t t = z * kTiles + x;
        if (tiles_[static_cast<size_t>(t)].live) continue;
        CreateTile(t);
        liveTiles_.push_back(t);
      }
    }
  }

  void CreateTile(int32_t t) {
    Tile& tile = tiles_[static_cast<size_t>(t)];
    tile.live = true;
    tile.root = engine::SceneObject::Create("Tile");
    const int32_t column = t % kTiles;
    const int32_t row = t / kTiles;
    tile.root->GetTransform()->SetLocalPosition({(static_cast<float>(column) + 0.5f) * kTile, 0.0f,
                                                 (static_cast<float>(row) + 0.5f) * kTile});
    RequestTerrain(t);
  }

  void ClearUnderTerrain(Tile& tile) {
    for (engine::SceneObject* object : tile.objects) GiveBack(object);
    tile.objects.clear();
  }

  void DestroyTile(int32_t t) {
    Tile& tile = tiles_[static_cast<size_t>(t)];
    ClearUnderTerrain(tile);
    GiveBack(tile.terrain);
    tile.terrain = nullptr;
    engine::Destroy(tile.root);
    tile.root = nullptr;
    tile.live = false;
    tile.level = -1;
  }

  const std::string& TerrainPath(int32_t t, int32_t lod) const {
    const int kind = map_.tileKinds[static_cast<size_t>(t)];
    return terrainPaths_[static_cast<size_t>(kind)][static_cast<size_t>(lod)];
  }

  void RequestTerrain(int32_t t) {
    Tile& tile = tiles_[static_cast<size_t>(t)];
    tile.level = lod_;
    tile.arrived = 0;
    const int32_t generation = ++tile.generation;
    // The terrain is cloned as soon as its template is loaded, outside the paced clone queue:
    // its objects are asked for once it is placed.
    cache_.InstantiateAsync(TerrainPath(t, lod_), [this, t, generation](engine::Object* asset) {
      auto* terrain = dynamic_cast<engine::SceneObject*>(asset);
      Tile& arrived = tiles_[static_cast<size_t>(t)];
      if (!arrived.live || arrived.generation != generation || !terrain) {
        GiveBack(terrain);
        return;
      }
      PlaceTerrain(t, terrain);
    });
  }

  void PlaceTerrain(int32_t t, engine::SceneObject* terrain) {
    Tile& tile = tiles_[static_cast<size_t>(t)];
    engine::Transform* transform = terrain->GetTransform();
    transform->SetParent(tile.root->GetTransform(), false);
    transform->SetLocalPosition(engine::Vector3());
    transform->SetLocalRotation(engine::Quaternion::Euler(
        0.0f, static_cast<float>(map_.tileRotations[static_cast<size_t>(t)]), 0.0f));
    transform->SetLocalScale(engine::Vector3::One());
    terrain->SetActive(true);
    tile.terrain = terrain;
    const int32_t generation = tile.generation;
    const auto place = [this, t, generation](const ScaleMapFiles::Object& object) {
      return [this, t, generation, &object](engine::Object* asset) {
        auto* placed = dynamic_cast<engine::SceneObject*>(asset);
        if (!Accept(t, generation, placed, object.name)) return;
        Tile& arrived = tiles_[static_cast<size_t>(t)];
        if (!arrived.terrain || !placed) {
          GiveBack(placed);
          return;
        }
        engine::Transform* at = placed->GetTransform();
        at->SetParent(arrived.terrain->GetTransform(), false);
        at->SetLocalPosition(
            {static_cast<float>(object.x) / 1000.0f, 0.0f, static_cast<float>(object.z) / 1000.0f});
        at->SetLocalScale(engine::Vector3::One());
        at->SetLocalRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(object.yaw), 0.0f));
        arrived.objects.push_back(placed);
      };
    };
    // The kind's define objects go through the cache's paced clone queue; the extra objects of
    // the tile first through its paced request queue, which hands them on to the clone queue.
    if (lod_ < 2) {
      const int kind = map_.tileKinds[static_cast<size_t>(t)];
      const auto& objects = map_.kindObjects[static_cast<size_t>(kind)];
      const auto& paths = kindObjectPaths_[static_cast<size_t>(kind)];
      for (size_t k = 0; k < objects.size(); ++k) {
        cache_.InstantiateAsyncSlack(paths_[static_cast<size_t>(paths[k])], place(objects[k]));
      }
    }
    if (lod_ < 5) {
      const auto& objects = map_.tileExtras[static_cast<size_t>(t)];
      const auto& paths = extraPaths_[static_cast<size_t>(t)];
      for (size_t k = 0; k < objects.size(); ++k) {
        cache_.InstantiateAsyncSlack2(paths_[static_cast<size_t>(paths[k])], place(objects[k]));
      }
    }
  }

  // An answer for tile `t`: one asked for before the tile was reset goes back uncounted; one of
  // the current batch is counted and, when the tile was destroyed since, goes back with a
  // warning.
  bool Accept(int32_t t, int32_t generation, engine::SceneObject* instance,
              const std::string& name) {
    Tile& tile = tiles_[static_cast<size_t>(t)];
    if (generation != tile.generation) {
      GiveBack(instance);
      return false;
    }
    ++tile.arrived;
    if (!tile.live) {
      orvessa::Log::Warning("Destroy object in InstantiateAsync callback. {0}", name);
      GiveBack(instance);
      return false;
    }
    return true;
  }

  // A new zoom level: a tile whose terrain template changes loads it again with its objects.
  void Refresh(int32_t t) {
    Tile& tile = tiles_[static_cast<size_t>(t)];
    if (tile.level < 0 || TerrainPath(t, tile.level) == TerrainPath(t, lod_)) {
      tile.level = lod_;
      return;
    }
    ClearUnderTerrain(tile);
    GiveBack(tile.terrain);
    tile.terrain = nullptr;
    RequestTerrain(t);
  }

  // ---------------------------------------------------------------------------------------------
  // Members and the generation queue
  // ---------------------------------------------------------------------------------------------

  void TestMembers(const engine::Rect& view) {
    const float x1 = view.x + view.width;
    const float z1 = view.y + view.height;
    for (size_t m = 0; m < members_.size(); ++m) {
      Member& member = members_[m];
      const float b = member.border;
      const bool inSight = view.x - b <= member.x && member.x < x1 + b && view.y - b <= member.z &&
                           member.z < z1 + b;
      if (inSight == member.inSight) continue;
      member.inSight = inSight;
      if (inSight && !member.queued && !member.object) {
        member.queued = true;
        queue_.push_back({nullptr, static_cast<int32_t>(m)});
      } else if (!inSight && member.object) {
        GiveBack(member.object);
        member.object = nullptr;
      }
    }
  }

  void LoadMember(int32_t m) {
    Member& member = members_[static_cast<size_t>(m)];
    member.queued = false;
    if (member.model < 0 || !member.inSight) return;
    const size_t generation = membersGeneration_;
    cache_.InstantiateAsyncSlack(
        paths_[static_cast<size_t>(member.model)], [this, m, generation](engine::Object* asset) {
          auto* model = dynamic_cast<engine::SceneObject*>(asset);
          if (!model || generation != membersGeneration_) {
            GiveBack(model);
            return;
          }
          Member& arrived = members_[static_cast<size_t>(m)];
          if (!arrived.inSight || arrived.object) {
            GiveBack(model);
            return;
          }
          model->GetTransform()->SetPosition({arrived.x, 0.0f, arrived.z});
          model->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
          model->SetActive(true);
          arrived.object = model;
        });
  }

  void ClearMembers() {
    for (Member& member : members_) GiveBack(member.object);
    members_.clear();
    ++membersGeneration_;
    std::erase_if(queue_, [](const Queued& queued) { return !queued.probe; });
  }

  // ---------------------------------------------------------------------------------------------
  // Marches
  // ---------------------------------------------------------------------------------------------

  void MakeMarch(const ScaleFrame::MarchMade& made) {
    const size_t index = marches_.size();
    March& march = marches_.emplace_back();
    march.id = made.id;
    march.wantedUnits = made.units;
    marchIndex_[made.id] = index;
    if (!parked_.empty()) {
      engine::SceneObject* root = parked_.front();
      parked_.pop_front();
      TakeRoot(index, root);
      return;
    }
    cache_.InstantiateAsyncSlack(ScaleMapFiles::kMarchRoot, [this, index](engine::Object* asset) {
      auto* root = dynamic_cast<engine::SceneObject*>(asset);
      if (!root || marches_[index].gone) {
        GiveBack(root);
        return;
      }
      TakeRoot(index, root);
    });
  }

  // The root placed under the marches, its mover's place taken by the walker, and its units
  // asked for (a parked root keeps the units it was parked with below its units' parent: they
  // are not reused).
  void TakeRoot(size_t index, engine::SceneObject* root) {
    March& march = marches_[index];
    march.root = root;
    engine::Transform* transform = root->GetTransform();
    transform->SetParent(marchesRoot_->GetTransform(), false);
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(engine::Vector3::One());
    if (auto* mover = root->GetComponent<orvessa::MapBiologyOperation>()) mover->SetEnabled(false);
    auto* tick = root->GetComponent<PlainScaleWalkerTick>();
    if (!tick) tick = root->AddComponent<PlainScaleWalkerTick>();
    tick->walkers = &walkers_;
    tick->walker = -1;
    root->SetActive(true);
    for (int32_t u = 0; u < march.wantedUnits; ++u) {
      cache_.InstantiateAsyncSlack(ScaleMapFiles::kMarchUnit, [this, index](engine::Object* asset) {
        auto* unit = dynamic_cast<engine::SceneObject*>(asset);
        March& arrived = marches_[index];
        if (!unit || arrived.gone || !arrived.root) {
          GiveBack(unit);
          return;
        }
        PlaceUnit(arrived, unit);
      });
    }
    if (march.pending) {
      const ScaleFrame::MarchReady state = std::move(*march.pending);
      march.pending.reset();
      TakeState(state);
    }
  }

  void PlaceUnit(March& march, engine::SceneObject* unit) {
    engine::Transform* at = unit->GetTransform();
    at->SetParent(march.root->GetTransform()->GetChild(0), false);
    at->SetLocalPosition(engine::Vector3());
    at->SetLocalScale(engine::Vector3::One());
    at->SetRotation(engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    if (auto* move = unit->GetComponent<orvessa::UnitMove>()) move->SetEnabled(false);
    if (auto* animator = unit->GetComponent<orvessa::TexSheetAnimBehaviour>()) {
      animator->SetEnabled(false);
    }
    auto* tick = unit->GetComponent<PlainScaleUnitTick>();
    if (!tick) {
      tick = unit->AddComponent<PlainScaleUnitTick>();
      tick->walkers = &walkers_;
      unit->AddComponent<PlainScaleAnimatorTick>()->tests = &animatorTests_;
    }
    tick->unit = -1;
    unit->SetActive(true);
    march.units.push_back(unit);
    if (march.walker >= 0) BindUnit(march, march.units.size() - 1);
  }

  void BindUnit(March& march, size_t u) {
    const size_t first = walkers_.FirstUnit(static_cast<size_t>(march.walker));
    if (u >= walkers_.UnitCount(static_cast<size_t>(march.walker))) return;
    march.units[u]->GetComponent<PlainScaleUnitTick>()->unit = static_cast<int32_t>(first + u);
    march.units[u]->GetTransform()->SetLocalPosition(walkers_.UnitPlace(first + u));
  }

  // The walker takes the real march's state: the root's place, its path and the units' places.
  void TakeState(const ScaleFrame::MarchReady& state) {
    const auto found = marchIndex_.find(state.id);
    if (found == marchIndex_.end()) return;
    March& march = marches_[found->second];
    if (!march.root) {
      march.pending = state;
      return;
    }
    march.walker = static_cast<int32_t>(walkers_.Walkers());
    walkers_.AddWalker(state.position, state.points, state.index, state.direction, state.homes,
                       state.places);
    walkers_.SetWalkerSpeed(static_cast<size_t>(march.walker), state.speed, state.unitSpeed);
    march.root->GetTransform()->SetPosition(state.position);
    march.root->GetComponent<PlainScaleWalkerTick>()->walker = march.walker;
    for (size_t u = 0; u < march.units.size(); ++u) BindUnit(march, u);
  }

  // Every march's camera rectangle test. Which roots it switches off and on is taken from the
  // real frame (Show), whose sight and zoom rules it does not repeat.
  void TestMarches(const engine::Rect& view) {
    const float x1 = view.x + view.width;
    const float z1 = view.y + view.height;
    for (March& march : marches_) {
      if (march.gone || !march.root || march.walker < 0) continue;
      const engine::Vector3 at = march.root->GetTransform()->Position();
      march.inSight = view.x - kMarchBorder <= at.x && at.x < x1 + kMarchBorder &&
                      view.y - kMarchBorder <= at.z && at.z < z1 + kMarchBorder;
      inSightTests_ += march.inSight ? 1 : 0;
    }
  }

  void Stop(int64_t id) {
    const auto found = marchIndex_.find(id);
    if (found == marchIndex_.end()) return;
    March& march = marches_[found->second];
    march.walker = -1;
    if (march.root) march.root->GetComponent<PlainScaleWalkerTick>()->walker = -1;
  }

  void Show(const ScaleFrame::MarchShown& shown) {
    const auto found = marchIndex_.find(shown.id);
    if (found == marchIndex_.end()) return;
    if (engine::SceneObject* root = marches_[found->second].root) root->SetActive(shown.active);
  }

  // The zoom switch: every moving march's points walked from its start by the time it walked.
  void WalkEveryPath() {
    for (const March& march : marches_) {
      if (march.gone || march.walker < 0) continue;
      benchmarkSink_ += walkers_.WalkedLength(static_cast<size_t>(march.walker));
    }
  }

  void Thin(const ScaleFrame::MarchUnits& thinned) {
    const auto found = marchIndex_.find(thinned.id);
    if (found == marchIndex_.end()) return;
    March& march = marches_[found->second];
    march.wantedUnits = thinned.units;
    while (static_cast<int32_t>(march.units.size()) > thinned.units) {
      GiveBack(march.units.back());
      march.units.pop_back();
    }
  }

  void DestroyMarch(int64_t id) {
    const auto found = marchIndex_.find(id);
    if (found == marchIndex_.end()) return;
    March& march = marches_[found->second];
    march.gone = true;
    marchIndex_.erase(found);
    // A parked root stays parked; the march's units go in any case.
    for (engine::SceneObject* unit : march.units) GiveBack(unit);
    if (march.root && std::find(parked_.begin(), parked_.end(), march.root) == parked_.end()) {
      GiveBack(march.root);
    }
    march.units.clear();
    march.root = nullptr;
  }

  void ParkRoot(int64_t id) {
    const auto found = marchIndex_.find(id);
    if (found == marchIndex_.end() || parked_.size() >= kParkedRoots) return;
    March& march = marches_[found->second];
    if (!march.root) return;
    // The root and every child of it but the last are switched off.
    march.root->SetActive(false);
    engine::Transform* transform = march.root->GetTransform();
    for (int c = 0; c + 1 < transform->ChildCount(); ++c) {
      transform->GetChild(c)->GetSceneObject()->SetActive(false);
    }
    parked_.push_back(march.root);
  }

  // The scripts' cycle through a pool: `count` objects taken (the pooled ones first, then new
  // copies of the template) and given back, the pool keeping at most its size.
  void CyclePool(std::deque<engine::SceneObject*>& pool, int32_t count) {
    std::vector<engine::SceneObject*> taken;
    for (int32_t k = 0; k < count; ++k) {
      if (!pool.empty()) {
        taken.push_back(pool.front());
        pool.pop_front();
      } else {
        taken.push_back(engine::Instantiate(unitTemplate_));
      }
    }
    for (engine::SceneObject* object : taken) {
      if (pool.size() >= kPooledObjects) {
        engine::Destroy(object);
        continue;
      }
      object->GetTransform()->SetParent(poolRoot_->GetTransform(), true);
      pool.push_back(object);
    }
  }

  // A scout: its root and its one unit from the asset cache, given back when it is taken back.
  void SendScout() {
    cache_.InstantiateAsyncSlack(ScaleMapFiles::kMarchRoot, [this](engine::Object* asset) {
      auto* root = dynamic_cast<engine::SceneObject*>(asset);
      if (!root) return;
      root->GetTransform()->SetParent(marchesRoot_->GetTransform(), false);
      root->SetActive(true);
      scouts_.push_back(root);
    });
  }
  void TakeScoutBack() {
    if (scouts_.empty()) return;
    GiveBack(scouts_.front());
    scouts_.pop_front();
  }

  const ScaleMapFiles& map_;
  orvessa::ResourceMgr& cache_;
  std::vector<std::string> paths_;
  std::map<std::string, int32_t> pathIndex_;
  std::vector<std::array<std::string, 6>> terrainPaths_;
  std::vector<std::vector<int32_t>> kindObjectPaths_;
  std::vector<std::vector<int32_t>> extraPaths_;
  std::vector<Tile> tiles_;
  std::vector<int32_t> liveTiles_;
  int32_t range_ = -1;
  int32_t lod_ = -1;
  std::vector<Member> members_;
  bool newMembers_ = false;
  size_t membersGeneration_ = 0;
  std::deque<Queued> queue_;
  std::vector<std::shared_ptr<ScaleProbe>> probes_;
  std::vector<std::shared_ptr<ScaleProbe>> nextProbes_;
  std::vector<March> marches_;
  std::map<int64_t, size_t> marchIndex_;
  PlainScaleFrame walkers_;
  int64_t animatorTests_ = 0;
  int64_t inSightTests_ = 0;
  double benchmarkSink_ = 0.0;
  std::deque<engine::SceneObject*> parked_;
  std::deque<engine::SceneObject*> unitPool_;
  std::deque<engine::SceneObject*> rootPool_;
  std::deque<engine::SceneObject*> scouts_;
  engine::SceneObject* marchesRoot_ = nullptr;
  engine::SceneObject* poolRoot_ = nullptr;
  engine::SceneObject* unitTemplate_ = nullptr;
};

// The component that runs the plain world's streaming and sight work in the frame's tick and
// the generation routine.
class PlainScaleStreamer : public engine::Behaviour {
  ENGINE_COMPONENT(PlainScaleStreamer)

 public:
  PlainScaleParts* parts = nullptr;
  const ScaleFrame* frame = nullptr;

 protected:
  void OnStart() override {
    if (parts) StartRoutine(parts->Generate());
  }
  void OnTick() override {
    if (parts && frame) parts->Streaming(*frame);
  }
};

const engine::TypeInfo& PlainScaleStreamer::StaticType() {
  static const engine::TypeInfo type("PlainScaleStreamer", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainScaleStreamer>(); });
  return type;
}

namespace {

PlainScaleStreamer* plainStreamer = nullptr;

}  // namespace

PlainScaleWorld::PlainScaleWorld(int32_t seed) : CacheBenchWorld("world-scale-plain") {
  engine::Random::InitState(seed);
  const std::filesystem::path source = root / "source";
  map.Write(source, orvessa::World::TileCellCount);
  packed = PackIntoStreaming(source, root);
  if (!packed) return;
  orvessa::ResourceMgr* cache = AddCache();
  orvessa::World::SetTileCountX(ScaleMapFiles::kTiles);
  orvessa::World::SetTileCountY(ScaleMapFiles::kTiles);
  orvessa::World::SetServerCount(1);
  parts_ = std::make_unique<PlainScaleParts>(map, *cache);
  plainStreamer = engine::SceneObject::Create("PlainWorld")->AddComponent<PlainScaleStreamer>();
  plainStreamer->parts = parts_.get();
  Step();
}

PlainScaleWorld::~PlainScaleWorld() {
  plainStreamer = nullptr;
  orvessa::World::ResetStatics();
}

double PlainScaleWorld::Replay(const std::vector<ScaleFrame>& frames, ScalePhaseRecord& record) {
  if (!parts_) return 0.0;
  // Each phase reports its own gap, and its frames pay for their own frees only, as the real
  // phase's do.
  parts_->largestGap = 0.0;
  SettleHeap();
  for (const ScaleFrame& frame : frames) {
    parts_->ScriptCalls(frame);
    plainStreamer->frame = &frame;
    ScaleProbeCounts().Next();
    const auto t0 = Clock::now();
    parts_->Before(frame);
    clock->AdvanceMonotonic(frame.realSeconds);
    player->Step();
    parts_->After(frame);
    const auto t1 = Clock::now();
    record.AddPlainFrame(std::chrono::duration<double>(t1 - t0).count(), frame.viewChanged);
    parts_->Compare(frame);
    parts_->TakeStates(frame);
  }
  record.plainSettleSeconds = TimedSettleHeap();
  return parts_->largestGap;
}

}  // namespace bench_support
