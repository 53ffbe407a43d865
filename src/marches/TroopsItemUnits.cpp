// The march's drawn units: the formation's records made into units from the root's reusable
// children or from templates through the asset cache, the cart's one unit, and the count that
// leads to the completion.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/helper/TextFormat.h"
#include "formations/FormationTroops.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "resources/cache/ResourceMgr.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace troops_item_units {

// Every unit stands tilted toward the camera.
constexpr engine::Vector3 kUnitTilt{45.0f, 0.0f, 0.0f};
// The first child of a parked root that may serve as a unit; its last child never does.
constexpr int kFirstReusableChild = 2;
// Carts of the ids whose top byte is this take their relation's colour; others are white.
constexpr int64_t kColouredCartTopByte = 9;

// The counter tells apart units that share a row and column: row 2, column 1 and counter 5 give
// "go_r2_c1_a5".
std::string UnitName(int32_t row, int32_t column, int32_t counter) {
  return Format("go_r{0}_c{1}_a{2}", row, column, counter);
}

}  // namespace troops_item_units

// Ends in one of three ways. `arrived` gets the unit object; or it gets null, when there is no
// cache, the path is refused or the asset is no scene object; or it is not called, because the
// march is gone. The first two null cases call it before this method returns, so a caller's state
// must be complete before it asks for a template.
void TroopsItem::LoadUnitTemplate(const std::string& path, UnitArrival arrived) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache || !engine::asset_paths::CheckRelativePath(path, "TroopsItem unit template")) {
    arrived(nullptr);
    return;
  }
  // A pending load holds the march only weakly and so does not keep it alive. The callers'
  // callbacks use a raw `this`, which holds because the lambda below locks the march before it
  // calls them.
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  cache->InstantiateAsyncSlack(
      path, [weakSelf = std::move(weakSelf), arrived = std::move(arrived)](engine::Object* asset) {
        auto* object = dynamic_cast<engine::SceneObject*>(asset);
        // Held for the call: the script's "Init" at the completion may let the march go.
        const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
        // With the march gone no one else will take the loaded object, so it goes back to the
        // cache here.
        if (!self) {
          ReturnToAssetCache(object);
          return;
        }
        arrived(object);
      });
}

// Reused children are finished inside this call, templates in their callbacks. One shared counter
// joins both ways, and OnFormationUnitDone runs the completion when it reaches the number of
// records.
void TroopsItem::SetTroopsUnits(bool isInit, const UnitRecords* records,
                                const engine::Vector3& scale, const Callback& callback,
                                bool formCache) {
  m_tempUnitMoveDist = 0.0f;
  m_tempFormationIndex = -1;
  UnitRecords laidOut;
  // `laidOut` lives only until this method returns. The callbacks therefore capture the single
  // record pointers and never the list.
  if (!records) {
    laidOut = FormationTroops::Instance().Embattle(*this, isInit, _unitType);
    records = &laidOut;
  }
  // A zero scale stands for "not given" and becomes one; UpdateSimplyMode passes zero when it lays
  // the full formation out again.
  const engine::Vector3 unitScale =
      scale == engine::Vector3::Zero() ? engine::Vector3::One() : scale;
  if (!itemTran) return;
  TroopsMgr* manager = TroopsMgr::Instance();
  if (!manager) {
    engine::Debug::LogWarning("TroopsItem.SetTroopsUnits: no march manager, id:" +
                              std::to_string(_id));
    return;
  }
  // Shared because the callbacks can outlive this call, and made anew for each call, so units of
  // an earlier layout that arrive late do not add to this one's count.
  auto readyCounter = std::make_shared<int32_t>(0);

  if (isSimply) {
    const auto hero = std::find_if(records->begin(), records->end(), [](const auto& record) {
      return record && record->row == TroopsUnitData::LeaderHeroRow;
    });
    // Without a hero-row record no unit is made and the march stays not ready.
    if (hero == records->end()) return;
    const std::shared_ptr<TroopsUnitData>& record = *hero;
    // The lone hero stands at the march's origin instead of its place in the formation. The record
    // is shared, so a caller that passed its own list sees the zeroed positions too.
    record->position = engine::Vector3::Zero();
    record->initPosition = engine::Vector3::Zero();
    const std::string path =
        manager->GetUnitPrefabPath(record->viewSoldierID, record->index, record->row);
    LoadUnitTemplate(
        path, [this, path, record, unitScale, readyCounter, callback](engine::SceneObject* object) {
          if (!object) {
            engine::Debug::LogError("!Troop load prefab failed " + path + ".\n");
            return;
          }
          DoCreateTroopUnit(object, record, unitScale, true, readyCounter);
          OnTroopUnitCreateOver(callback);
        });
    return;
  }

  // Copied out of the list, since the completion test still needs the number after the list is
  // gone.
  const size_t recordCount = records->size();
  const int childCount = itemTran->ChildCount();
  const bool reuseChildren = formCache && childCount >= 3;
  int nextChild = troops_item_units::kFirstReusableChild;
  bool anyLoaded = false;
  for (const std::shared_ptr<TroopsUnitData>& listed : *records) {
    // A hole in the list counts as a unit that could not be made.
    const std::shared_ptr<TroopsUnitData> record =
        listed ? listed : std::make_shared<TroopsUnitData>();
    rowNumber = std::max(rowNumber, record->row);
    matrixNumber = std::max(matrixNumber, record->matrixIndex);
    // With 6 children, indices 2, 3 and 4 are reused and child 5, the last, is left alone; five
    // records then take three children and load two templates. Reused children are not reparented,
    // so the indices stay valid during the loop.
    if (reuseChildren && !anyLoaded && nextChild <= childCount - 2) {
      engine::SceneObject* child = itemTran->GetChild(nextChild++)->GetSceneObject();
      DoCreateTroopUnit(child, record, unitScale, false, readyCounter);
      OnFormationUnitDone(readyCounter, recordCount, callback);
      continue;
    }
    anyLoaded = true;
    LoadUnitTemplate(manager->GetUnitPrefabPath(record->viewSoldierID, record->index, record->row),
                     [this, record, unitScale, readyCounter, recordCount,
                      callback](engine::SceneObject* object) {
                       if (object) {
                         DoCreateTroopUnit(object, record, unitScale, true, readyCounter);
                       } else if (itemTran) {
                         // A template that cannot be made leaves its unit out but still counts, so
                         // the march gets ready with the units it has instead of never.
                         ++*readyCounter;
                       }
                       OnFormationUnitDone(readyCounter, recordCount, callback);
                     });
  }
}

// Called once after each record. Every made or failed unit adds one to the counter, so with 5
// records only the fifth call gets past the test. If the march's root goes while templates load,
// the late ones are not counted and the completion does not run.
void TroopsItem::OnFormationUnitDone(const std::shared_ptr<int32_t>& readyCounter,
                                     size_t recordCount, const Callback& callback) {
  if (static_cast<size_t>(*readyCounter) != recordCount) return;
  OnTroopUnitCreateOver(callback);
  // Simply mode may have been switched on while templates were loading. UpdateSimplyMode only
  // stores the flag for a march that is not ready, so the thinning is made up for here, after the
  // completion.
  if (isSimply) ThinToHero();
}

// Dresses one object as a unit, adds it to the unit list and counts it. `isLoad` tells a fresh
// template, which must be put under the march's node, from a reused child, which already has its
// parent.
void TroopsItem::DoCreateTroopUnit(engine::SceneObject* object,
                                   const std::shared_ptr<TroopsUnitData>& record,
                                   const engine::Vector3& scale, bool isLoad,
                                   const std::shared_ptr<int32_t>& readyCounter) {
  if (!object) return;
  if (!itemTran) {
    ReturnToAssetCache(object);
    return;
  }
  object->SetName(troops_item_units::UnitName(record->row, record->column, *readyCounter));
  engine::Transform* transform = object->GetTransform();
  // Parenting comes before the placement below, because the local position and scale are relative
  // to the parent.
  if (isLoad && mapBiologyNodeHelper && mapBiologyNodeHelper->nodeChild) {
    transform->SetParent(mapBiologyNodeHelper->nodeChild->GetTransform(), false);
  }
  transform->SetLocalPosition(record->position);
  transform->SetLocalScale(scale);
  // Sets the world rotation, so the tilt toward the camera does not depend on how the parent is
  // turned.
  transform->SetRotation(engine::Quaternion::Euler(troops_item_units::kUnitTilt));
  if (record->row == 1) {
    if (auto* colour = object->GetComponent<ColorReplaceHelper>()) {
      colour->SetColor(engine::Color::Green());
    }
  }
  auto* unit = object->GetOrAddComponent<TroopsUnit>();
  unit->SetUnitData(record, "");
  if (_troopsData) {
    if (TroopsMgr* manager = TroopsMgr::Instance()) {
      unit->SetColor(manager->GetSpriteSheetColorByRelation(_troopsData->relation));
    }
  }
  unit->RefreshScale();
  // The unit keeps these callbacks, so they hold the march weakly: a strong pointer would let a
  // unit keep its own march alive. The cast holds because the pointer was taken from this
  // TroopsItem.
  const std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  unit->SetMoveCallback(
      [weakSelf](int32_t formationIndex) {
        if (const auto self = weakSelf.lock()) {
          static_cast<TroopsItem&>(*self).UnitMoveOverCallback(formationIndex);
        }
      },
      [weakSelf](float distance, int32_t formationIndex) {
        if (const auto self = weakSelf.lock()) {
          static_cast<TroopsItem&>(*self).UnitStartMoveCallback(distance, formationIndex);
        }
      },
      *readyCounter);
  unit->SetZoomCurveType(_unitType, ZoomCurveType::TroopUnit);
  // Children of a parked root were deactivated with it and must be shown again.
  if (!isLoad) object->SetActive(true);
  troopsUnits.emplace_back(unit);
  ++*readyCounter;
}

// A cart has no formation: its single record carries -1 for row, column and index, and its one
// unit leads straight to OnTransportUnitCreateOver without a counter.
void TroopsItem::SetTransportUnit(bool /*isInit*/) {
  AutoCalculateDirection = true;
  TroopsMgr* manager = TroopsMgr::Instance();
  if (!manager) return;
  auto record = std::make_shared<TroopsUnitData>();
  record->viewSoldierID = manager->transportCartID;
  record->index = -1;
  record->row = -1;
  record->column = -1;
  LoadUnitTemplate(
      manager->GetUnitPrefabPath(record->viewSoldierID, -1, -1),
      [this, record](engine::SceneObject* object) {
        if (!object) return;
        if (!itemTran) {
          ReturnToAssetCache(object);
          return;
        }
        // Looked up again because the manager may have gone while the template loaded; without one
        // the cart is white.
        TroopsMgr* owner = TroopsMgr::Instance();
        object->SetName(troops_item_units::UnitName(-1, -1, 1));
        engine::Transform* transform = object->GetTransform();
        if (mapBiologyNodeHelper && mapBiologyNodeHelper->nodeChild) {
          transform->SetParent(mapBiologyNodeHelper->nodeChild->GetTransform(), false);
        }
        transform->SetLocalPosition(record->position);
        transform->SetLocalScale(engine::Vector3::One());
        transform->SetRotation(engine::Quaternion::Euler(troops_item_units::kUnitTilt));
        auto* unit = object->GetOrAddComponent<TroopsUnit>();
        unit->SetUnitData(record, "");
        // Moving the id down 56 bits leaves its top byte, so ids from 9 × 2^56 up to just below 10
        // × 2^56 match. The colour also needs the manager and the march's data.
        const bool coloured = (_id >> 56) == troops_item_units::kColouredCartTopByte;
        unit->SetColor(coloured && owner && _troopsData
                           ? owner->GetSpriteSheetColorByRelation(_troopsData->relation)
                           : engine::Color::White());
        unit->RefreshScale();
        unit->SwithShadowMode(MapBiologyMgr::bSimpleShadow);
        unit->SetUnitType(UnitType::Transport);
        troopsUnits.emplace_back(unit);
        OnTransportUnitCreateOver();
      });
}

}  // namespace orvessa
