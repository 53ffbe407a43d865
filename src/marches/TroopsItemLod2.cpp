#include "marches/TroopsItemLod2.h"

#include <algorithm>
#include <memory>

#include "marches/MapBiology.h"
#include "marches/Tilod2item.h"
#include "platform/engine/app/Debug.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

const engine::TypeInfo& TroopsItemLod2::StaticType() {
  static const engine::TypeInfo type("TroopsItemLod2", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsItemLod2>(); });
  return type;
}

void TroopsItemLod2::Create(MapBiology* mapBiology, const CreateCallback& callback) {
  if (!mapBiology) {
    if (callback) callback(nullptr);
    engine::Debug::LogError("Error: Create 'TroopsItemLod2' fail! the 'param' is null!");
    return;
  }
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
  if (manager->IsExist(data->id)) {
    if (callback) callback(nullptr);
    return;
  }
  auto item = std::make_shared<Tilod2item>();
  item->troopsID = data->id;
  item->speed = data->speed;
  item->unitType = mapBiology->GetUnitType();
  item->pathPoints = mapBiology->pathPoints;
  // Listed before the callback runs, so a callback that asks again finds it.
  manager->tilod2Items.push_back(item);
  if (callback) callback(item);
}

void TroopsItemLod2::Destroy(int64_t id) {
  TroopsItemLod2* manager = Instance();
  if (id <= 0 || !manager) return;
  std::vector<std::shared_ptr<Tilod2item>>& items = manager->tilod2Items;
  const auto found = std::find_if(items.rbegin(), items.rend(),
                                  [id](const auto& item) { return item && item->troopsID == id; });
  if (found == items.rend()) return;
  const std::shared_ptr<Tilod2item> item = *found;
  items.erase(std::next(found).base());
  ReturnToAssetCache(item->Lod2Obj());
  item->SetLod2Obj(nullptr);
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

}  // namespace orvessa
