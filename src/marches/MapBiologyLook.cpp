// Which of a creature's looks shows: the full look or the far-zoom symbol by zoom level, and the
// full look shown or hidden as the creature comes into and leaves the sight.

#include <memory>

#include "core/lua/KEGUITools.h"
#include "formations/PathfindingMgr.h"
#include "marches/MapBiology.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace map_biology_look {

// Takes the creature's route line away, when the route-line manager is there.
void RemoveRouteLine(int64_t id) {
  if (PathfindingMgr* lines = PathfindingMgr::Instance()) lines->RemoveItem(id);
}

}  // namespace map_biology_look

// ---- zoom levels ----

void MapBiology::CheckUpdatePrefabByLod(int32_t newLod) {
  if (newLod == lod) return;
  ProceduralElememt::CheckUpdatePrefabByLod(newLod);
  DoSwitchLod(newLod);
  lod = newLod;
}

void MapBiology::CheckLodOnCreated() {
  // The arena and dungeon scenes show their marches whole whatever the zoom level.
  if (IsSceneMarchType(_unitType)) return;
  DoSwitchLod(CurrentZoomLevel());
}

void MapBiology::DoSwitchLod(int32_t newLod) {
  if (newLod == 0 || newLod == 1) {
    DoLod1();
  } else if (newLod == 2) {
    DoLod2();
  } else {
    DoLod3();
  }
}

void MapBiology::DoLod1() {
  // The script's "OnView" may let the creature go; it stays alive to the end of the step.
  const std::shared_ptr<ProceduralBase> keepAlive = weak_from_this().lock();
  View(true);
  if (tilod2item) tilod2item->SetActive(false, GetCurrPosition());
  PrefabState = 0;
}

void MapBiology::DoLod2() {
  const std::shared_ptr<ProceduralBase> keepAlive = weak_from_this().lock();
  LodHide();
  ShowOrCreateSymbol();
  PrefabState = 1;
}

void MapBiology::DoLod3() {
  const std::shared_ptr<ProceduralBase> keepAlive = weak_from_this().lock();
  LodHide();
  if (mapBiologyData) {
    if (mapBiologyData->pid != TroopsMgr::GetPID()) {
      // Another player's creature disappears entirely this far out.
      if (tilod2item) tilod2item->SetActive(false, engine::Vector3::Zero());
      map_biology_look::RemoveRouteLine(_id);
    } else {
      ShowOrCreateSymbol();
    }
  }
  PrefabState = 1;
}

void MapBiology::ShowOrCreateSymbol() {
  if (tilod2item) {
    tilod2item->SetActive(true, GetCurrPosition());
    return;
  }
  // The new symbol takes the path from where the creature stands now.
  if (mapBiologyData && TroopsMgr::IsMoveStatus(mapBiologyData->status)) {
    correctionPoints = TroopsRunningHelper::CorrectionPoints(this);
  }
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  TroopsItemLod2::Create(
      this, [weakSelf = std::move(weakSelf)](const std::shared_ptr<orvessa::Tilod2item>& item) {
        if (const std::shared_ptr<ProceduralBase> self = weakSelf.lock()) {
          static_cast<MapBiology&>(*self).tilod2item = item;
        }
      });
}

// ---- the full look ----

void MapBiology::View(bool isCalculationPath) {
  if (!itemObj) return;
  RecalculationPath(isCalculationPath);
  // The path step may have taken the look down.
  if (engine::SceneObject* root = itemObj.Get()) root->SetActive(true);
  CallScriptFunc("OnView", {lua::Value(_id)});
}

void MapBiology::Hide() {
  engine::SceneObject* root = itemObj.Get();
  if (!root) return;
  map_biology_look::RemoveRouteLine(_id);
  root->SetActive(false);
}

void MapBiology::LodHide() {
  engine::SceneObject* root = itemObj.Get();
  if (!root) return;
  // The route line stays: the symbol walks on along it.
  root->SetActive(false);
  CallScriptFunc("OndHide", {lua::Value(_id)});
}

// ---- sight ----

void MapBiology::ChangeInSight(bool inSight) {
  if (!itemObj) return;
  if (!ReadyState()) {
    StoreInSight(inSight);
    return;
  }
  if (inSight == _inSight) return;
  const std::shared_ptr<ProceduralBase> keepAlive = weak_from_this().lock();
  if (inSight && CurrentZoomLevel() <= 1) {
    View(true);
    RestartPathOnShowing();
  } else {
    Hide();
  }
  StoreInSight(inSight);
  PathfindingMgr::SetPathActive(_id, inSight);
  KEGUITools::EmitEvent3("CSToLua.MapTroops.Active", lua::Value(_id), lua::Value(inSight),
                         lua::Value());
}

}  // namespace orvessa
