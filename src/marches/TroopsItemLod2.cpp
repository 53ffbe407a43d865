/*
 * Gives creatures a far-zoom symbol by pairing a record, made at once, with a scene object that
 * the asset cache delivers through a callback. Create fills the record, queues it in
 * m_pendingSymbols and requests the object; the arrival handler takes it off that queue and lists
 * it in tilod2Items. Lookups read only tilod2Items, so a record still loading is not found by
 * them. Destroy and DestroyAll deal with both lists, flagging queued loads first and tearing down
 * listed records after. The load callback shares the queue entry, so the cancelled flag still
 * reaches it once the queue has dropped the entry.
 */
#include "marches/TroopsItemLod2.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "marches/MapBiology.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ScoutItem.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/cache/ResourceMgr.h"
#include "world/ElementTag.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace troops_item_lod2 {

// Where a new symbol starts: the registered march's current position, (-1, -1, -1) without
// one. A scout (element type Element) is not in the march registry; until the scout registry
// answers positions it starts at (-1, -1, -1) too, which places it at its first move point.
engine::Vector3 StartPositionOf(const MapBiology& creature, int64_t id) {
  // OnSymbolArrived compares the start position with exactly this value to detect a missing start,
  // so the two must change together.
  const engine::Vector3 none{-1.0f, -1.0f, -1.0f};
  const TroopsMgr* marches = TroopsMgr::Instance();
  if (!marches) return none;
  if (creature.ElementType == ElementTagType::Element) {
    const std::shared_ptr<ScoutItem> scout = marches->GetScout(id);
    return scout ? scout->GetPosition() : none;
  }
  return marches->GetTroopsPosition(id);
}

}  // namespace troops_item_lod2

const engine::TypeInfo& TroopsItemLod2::StaticType() {
  // The symbols' parent and template are set in the scene or by the scripts.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TroopsItemLod2", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TroopsItemLod2>(); });
    info.AddField(engine::MakeField("troopsItemLod2Root", &TroopsItemLod2::troopsItemLod2Root))
        .AddField(engine::MakeField("troopsItemLod2Path", &TroopsItemLod2::troopsItemLod2Path));
    return info;
  }();
  return type;
}

void TroopsItemLod2::Init() {
  // A repeat call must not overwrite tints that a script has assigned to colorDict since the first
  // one.
  if (isInit) return;
  isInit = true;
  // The tints as the flags were authored: components above 1 saturate when drawn.
  colorDict[1] = engine::Color(0.0f, 222.0f, 0.0f, 1.0f);
  colorDict[2] = engine::Color(0.0f, 222.0f, 255.0f, 1.0f);
  colorDict[3] = engine::Color(222.0f, 0.0f, 0.0f, 1.0f);
}

void TroopsItemLod2::Create(MapBiology* mapBiology, const CreateCallback& callback) {
  if (!mapBiology) {
    if (callback) callback(nullptr);
    engine::Debug::LogError("Error: Create 'TroopsItemLod2' fail! the 'param' is null!");
    return;
  }
  // Borrowed from the creature; it is last read before the callback runs, since that callback may
  // change the creature's data.
  const MapBiologyData* data = mapBiology->mapBiologyData.get();
  if (!data) {
    engine::Debug::LogError("Error: Create 'TroopsItemLod2' fail! the 'mapBiologyData' is null!");
    return;
  }
  TroopsItemLod2* manager = Instance();
  if (!manager) {
    engine::Debug::LogWarning("TroopsItemLod2.Create: no symbol manager in the scene; no record");
    if (callback) callback(nullptr);
    return;
  }
  const int64_t id = data->id;
  if (manager->IsExist(id)) {
    if (callback) callback(nullptr);
    return;
  }

  auto pending = std::make_shared<PendingSymbol>();
  // Held weakly, so a load in flight does not keep the creature alive; the arrival locks it and
  // returns the object if the creature is gone.
  pending->creature = mapBiology->weak_from_this();
  // Captured at request time: the arrival places the object and starts its walk from this value,
  // not from a position read later.
  pending->startPosition = troops_item_lod2::StartPositionOf(*mapBiology, id);
  auto item = std::make_shared<Tilod2item>();
  item->troopsID = id;
  item->speed = data->speed;
  item->unitType = mapBiology->GetUnitType();
  item->pathPoints = mapBiology->pathPoints;
  // For a creature that is not moving, movePoints stays empty, and the arrival then starts no
  // walk.
  if (TroopsMgr::IsMoveStatus(data->status)) {
    item->movePoints = TroopsRunningHelper::CorrectionPoints(mapBiology);
  }
  pending->item = item;
  // Queued before the callback runs, so that a Destroy made inside the callback finds the entry
  // and can cancel it.
  manager->m_pendingSymbols.push_back(pending);

  // The creature has its record before the object is asked for, even when the cache has one
  // idle at once.
  if (callback) callback(item);
  // The callback may have destroyed this id already; the entry is then off the queue and no object
  // needs to be requested.
  if (pending->cancelled) return;
  const engine::Ref<TroopsItemLod2> self(manager);
  manager->InstantiateSymbol([self, pending](engine::SceneObject* obj) {
    TroopsItemLod2* owner = self.Get();
    if (!owner) {
      ReturnToAssetCache(obj);
      return;
    }
    owner->OnSymbolArrived(pending, obj);
  });
}

// Objects requested here have no record and no queue entry, so Destroy and DestroyAll do not reach
// them; DestroyTroopsItemLod2Obj gives them back.
void TroopsItemLod2::CreateTroopsItemLod2Obj(ObjectCallback a) {
  InstantiateSymbol([a = std::move(a)](engine::SceneObject* obj) {
    if (obj && a) a(obj);
  });
}

void TroopsItemLod2::InstantiateSymbol(ObjectCallback done) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogWarning("TroopsItemLod2: no asset cache; no symbol object for " +
                              troopsItemLod2Path);
    // Answering with none still matters: it lets OnSymbolArrived take the waiting entry off the
    // queue.
    done(nullptr);
    return;
  }
  const engine::Ref<TroopsItemLod2> self(this);
  cache->InstantiateAsync(troopsItemLod2Path,
                          [self, done = std::move(done)](engine::Object* asset) {
                            auto* obj = dynamic_cast<engine::SceneObject*>(asset);
                            const TroopsItemLod2* owner = self.Get();
                            if (obj && owner) {
                              engine::Transform* transform = obj->GetTransform();
                              transform->SetLocalPosition(engine::Vector3::Zero());
                              transform->SetParent(owner->troopsItemLod2Root.Get(), false);
                              obj->SetActive(true);
                            }
                            // Runs even when the manager is gone or the asset is no scene object,
                            // because the receiver has to return the object or drop its queue
                            // entry.
                            done(obj);
                          });
}

bool TroopsItemLod2::IsExist(int64_t id) const {
  return Get(id) != nullptr;
}

std::shared_ptr<Tilod2item> TroopsItemLod2::Get(int64_t id) const {
  const auto found = std::find_if(tilod2Items.begin(), tilod2Items.end(),
                                  [id](const auto& item) { return item && item->troopsID == id; });
  return found == tilod2Items.end() ? nullptr : *found;
}

std::shared_ptr<Tilod2item> TroopsItemLod2::GetTroopsItemLod2(int64_t id) {
  const TroopsItemLod2* manager = Instance();
  return manager ? manager->Get(id) : nullptr;
}

engine::SceneObject* TroopsItemLod2::GetTroopsItemLod2Obj(int64_t id) {
  const std::shared_ptr<Tilod2item> item = GetTroopsItemLod2(id);
  return item ? item->Lod2Obj() : nullptr;
}

void TroopsItemLod2::Destroy(int64_t id) {
  TroopsItemLod2* manager = Instance();
  // CancelPending reads 0 as every id, so without this guard a Destroy of 0 would cancel all
  // loads.
  if (id <= 0 || !manager) return;
  manager->CancelPending(id);
  std::vector<std::shared_ptr<Tilod2item>>& items = manager->tilod2Items;
  const auto found = std::find_if(items.rbegin(), items.rend(),
                                  [id](const auto& item) { return item && item->troopsID == id; });
  if (found == items.rend()) return;
  // This copy keeps the record alive after the erase, which may drop the last other reference to
  // it.
  const std::shared_ptr<Tilod2item> item = *found;
  // Turns the reverse iterator into the forward one erase needs. With three records and a match at
  // index 1, found.base() points at index 2, while std::next(found).base() points at index 1, the
  // match itself.
  items.erase(std::next(found).base());
  manager->DestroyRecord(*item);
}

void TroopsItemLod2::DestroyAll() {
  TroopsItemLod2* manager = Instance();
  if (!manager) return;
  manager->CancelPending(0);
  // Taken off first: a record's teardown cannot reach the list being walked.
  std::vector<std::shared_ptr<Tilod2item>> items = std::exchange(manager->tilod2Items, {});
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (*it) manager->DestroyRecord(**it);
  }
}

void TroopsItemLod2::DestroyTroopsItemLod2Obj(engine::SceneObject* obj) {
  if (obj) ReturnToAssetCache(obj);
}

void TroopsItemLod2::OnLodChanged(int32_t /*oldLv*/, int32_t newLv) {
  // Symbols already listed are not touched here; an arriving one reads currLod to decide whether
  // it shows.
  currLod = newLv;
}

void TroopsItemLod2::CancelPending(int64_t id) {
  std::erase_if(m_pendingSymbols, [id](const std::shared_ptr<PendingSymbol>& pending) {
    if (id != 0 && pending->item->troopsID != id) return false;
    pending->cancelled = true;
    return true;
  });
}

bool TroopsItemLod2::TakePending(const std::shared_ptr<PendingSymbol>& pending) {
  // Not finding the entry is normal: CancelPending has removed it already, and the flag alone
  // gives the answer.
  const auto found = std::find(m_pendingSymbols.begin(), m_pendingSymbols.end(), pending);
  if (found != m_pendingSymbols.end()) m_pendingSymbols.erase(found);
  return !pending->cancelled;
}

void TroopsItemLod2::DestroyRecord(Tilod2item& item) {
  // A pooled symbol keeps no walk of a creature that is gone.
  if (MapBiologyOperation* mover = item.mboScript.Get()) mover->Clear();
  DestroyTroopsItemLod2Obj(item.Lod2Obj());
  item.Reset();
}

}  // namespace orvessa
