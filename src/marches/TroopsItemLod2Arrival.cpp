// What the arrival of a symbol object does: it becomes the record's object, gets its mover, its
// place and its walk, its tint and head part, its name and its visibility at the current zoom
// level, then the record joins the list and the creature's script hears of it.

#include <memory>
#include <string>

#include "marches/MapBiology.h"
#include "marches/MapBiologyData.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "overlays/AnimS_FadeSimple.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/toolkit/KEGUIToolsSprites.h"
#include "world/World.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace troops_item_lod2_arrival {

// The sprite renderer of the transform's child at `index`; none without child or renderer.
engine::SpriteRenderer* ChildRenderer(const engine::Transform* transform, int index) {
  if (!transform || index >= transform->ChildCount()) return nullptr;
  const engine::Transform* child = transform->GetChild(index);
  return child ? child->GetSceneObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetChildSprite(const engine::Transform* transform, int index, const std::string& name) {
  if (engine::SpriteRenderer* renderer = ChildRenderer(transform, index)) {
    renderer->SetSprite(engine::Ref<engine::Sprite>(KEGUIToolsSprites::GetSprite(name)));
  }
}

// Whether a symbol is shown at a zoom level: everyone's at level 2, only the own player's
// beyond it, nobody's nearer.
bool ShownAtLevel(int32_t level, bool own) {
  return level == 2 || (own && level > 2);
}

}  // namespace troops_item_lod2_arrival

void TroopsItemLod2::OnSymbolArrived(const std::shared_ptr<PendingSymbol>& pending,
                                     engine::SceneObject* obj) {
  using namespace troops_item_lod2_arrival;
  const bool live = TakePending(pending);
  // A load that yields nothing leaves the record without object, out of the list.
  if (!obj) return;
  const std::shared_ptr<ProceduralBase> owner = pending->creature.lock();
  auto* creature = dynamic_cast<MapBiology*>(owner.get());
  if (!live || !creature || !creature->mapBiologyData) {
    // Destroyed while it loaded: the object goes back and the symbol never shows.
    ReturnToAssetCache(obj);
    return;
  }
  const std::shared_ptr<Tilod2item> item = pending->item;
  const MapBiologyData& data = *creature->mapBiologyData;
  const engine::Vector3& start = pending->startPosition;

  item->SetLod2Obj(obj);
  if (AnimS_FadeSimple* fade = obj->GetComponent<AnimS_FadeSimple>()) fade->FadeIn();

  MapBiologyOperation* mover = obj->GetComponent<MapBiologyOperation>();
  if (!mover) mover = obj->AddComponent<MapBiologyOperation>();
  item->mboScript = engine::Ref<MapBiologyOperation>(mover);
  mover->Clear();
  mover->id = item->troopsID;
  mover->IsSetCollider(false);

  engine::Transform* transform = obj->GetTransform();
  const bool noStart = start == engine::Vector3(-1.0f, -1.0f, -1.0f);
  transform->SetLocalPosition(noStart && !item->movePoints.empty() ? item->movePoints.front()
                                                                   : start);

  if (!item->movePoints.empty() && !item->pathPoints.empty() &&
      TroopsMgr::IsMoveStatus(data.status)) {
    item->StartWalk(data, start, 0, Tilod2item::WalkEnd::RemoveRouteLine);
    mover->START_FLAG = true;
  }

  if (engine::SpriteRenderer* flag = ChildRenderer(transform, 0)) {
    const auto tint = colorDict.find(data.relation);
    flag->SetColor(tint != colorDict.end() ? tint->second : engine::Color::White());
  }

  const bool own = data.pid == TroopsMgr::GetPID();
  if (transform->ChildCount() > 1) {
    item->headObj = engine::Ref<engine::SceneObject>(transform->GetChild(1)->GetSceneObject());
  }
  if (own) {
    if (data.headBattle && !data.headBattle->empty()) {
      const engine::Transform* head = item->headObj ? item->headObj->GetTransform() : nullptr;
      SetChildSprite(head, 1, data.headFrameBattle.value_or(std::string()));
      SetChildSprite(head, 2, *data.headBattle);
    }
    item->SetHeadActive(true);
  } else {
    item->SetHeadActive(false);
  }

  obj->SetName("troops_sym_" + std::to_string(item->troopsID));
  tilod2Items.push_back(item);

  if (!ShownAtLevel(currLod, own)) item->SetActive(false, start);
  World::HandleDictParams(obj, creature->_dynParams);
  creature->CallScriptFunc("InitTroop", {lua::Value(obj)});
}

}  // namespace orvessa
