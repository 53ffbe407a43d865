// The model monster's looks going away: the icon, and the model, which a dead monster dissolves
// before the script hears "Destroy" and the model goes back to the asset cache.
#include <memory>
#include <utility>
#include <vector>

#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ProceduralMonsterModel.h"
#include "overlays/GameModelShadowHelper.h"
#include "platform/lua/Value.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace {

// The dissolve a dead model's removal waits for, in seconds.
constexpr float kRemovalDissolveSeconds = 1.0f;

}  // namespace

// What the finish of a dying model needs, taken from the monster when the dissolve starts: the
// monster may be removed, released (its script table dropped) or show a new look before the
// dissolve ends, and none of that may lose the script's "Destroy" or touch the new look.
struct ProceduralMonsterModel::DyingModel {
  engine::Ref<engine::SceneObject> model;
  int64_t id = 0;
  lua::LuaTable script;
  // "Init" ran for this model, so its "Destroy" is owed.
  bool owesDestroy = false;
};

void ProceduralMonsterModel::DestroyMainObj(bool enableFade) {
  LogTestMonsterDestroy();
  DestroyTroopObj(false);
  DestroyIconObj(enableFade);
}

bool ProceduralMonsterModel::WaitsForDissolve(const GameModelShadowHelper* shadow) const {
  // Only a dissolve that runs can end: the component must have skinned-mesh materials to
  // dissolve and tick, which it does only while active and enabled. Any other dead model goes
  // at once, so that its "Destroy" and its removal are never lost.
  return shadow && _troopsData &&
         _troopsData->status == static_cast<int32_t>(MapArmyStatus::ARMY_DEAD) && shadow->hasMate &&
         shadow->IsActiveAndEnabled();
}

void ProceduralMonsterModel::DestroyTroopObj(bool /*enableFade*/) {
  engine::SceneObject* model = itemObj.Get();
  if (!model) return;
  troopsUnits.clear();
  if (MapBiologyOperation* mover = mboScript.Get()) mover->Clear();
  mboScript = engine::Ref<MapBiologyOperation>();

  // The model leaves the monster now (its transform reference stays); from here on only its
  // finish touches it.
  DyingModel dying{engine::Ref<engine::SceneObject>(model), _id, _scriptLua, _inited};
  _inited = false;
  itemObj = engine::Ref<engine::SceneObject>();
  GameModelShadowHelper* shadow = gameModelShadowHelper.Get();
  gameModelShadowHelper = engine::Ref<GameModelShadowHelper>();
  modeAnimator = engine::Ref<engine::Animator>();
  if (WaitsForDissolve(shadow)) {
    shadow->SetDeadEffect(
        true, [dying = std::move(dying)] { FinishModelDestroy(dying); }, kRemovalDissolveSeconds);
    return;
  }
  FinishModelDestroy(dying);
}

void ProceduralMonsterModel::FinishModelDestroy(const DyingModel& dying) {
  engine::SceneObject* model = dying.model.Get();
  if (dying.owesDestroy && dying.script.IsValid()) {
    const lua::Value function = dying.script.Get("Destroy");
    if (function.GetKind() == lua::Value::Kind::Function) {
      function.AsFunction().Call({lua::Value(dying.script), lua::Value(dying.id), lua::Value(model),
                                  lua::Value(CurrentMonsterLod())});
    }
  }
  // The script may have given the model back itself.
  if (engine::SceneObject* still = dying.model.Get()) ReturnToAssetCache(still);
}

}  // namespace orvessa
