/*
 * Turns a set of string keys and values into changes on the objects that a template lists. Init
 * applies the set at once through ApplyItem, which looks up the item's key and branches on its
 * operation. With initOnEnabled a cycle follows: OnDisable empties the effect containers, OnEnable
 * raises enableRevert, and the next OnTick applies the cached set once and lowers the flag.
 */
#include "ui/components/DynmaicParamHandler.h"

#include <memory>
#include <string>

#include "core/helper/InvariantNumbers.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"
#include "ui/components/EffectContainer.h"
#include "ui/components/StateChangeBaseComp.h"
#include "ui/components/StateGroupComp.h"

// An item of the template's list: {"target": <reference>, "operation": <number>, "key": "..."};
// the target is resolved with every other reference, so a copy's items point at its own parts.
template <>
struct engine::FieldCodec<orvessa::DynmaicParamHandler::DynmaicParamData>
    : engine::RecordCodec<engine::FieldCodec<orvessa::DynmaicParamHandler::DynmaicParamData>,
                          orvessa::DynmaicParamHandler::DynmaicParamData,
                          engine::Ref<engine::SceneObject>,
                          orvessa::DynmaicParamHandler::DynmaicOperation, std::string> {
  using Data = orvessa::DynmaicParamHandler::DynmaicParamData;
  // The entries stand in the order of the member types handed to RecordCodec, so a new member
  // needs its type there and its entry here.
  static constexpr Layout kLayout =
      MakeLayout("a dynamic parameter item", {"target", &Data::target},
                 {"operation", &Data::operation}, {"key", &Data::key});
};

namespace orvessa {

namespace {

const char* const kDynmaicParamParseFailed = "Prase param value failed!\n";

// The error for an effect item whose target has no effect container.
void ReportNoDynmaicEffectContainer(const engine::SceneObject& target) {
  engine::Debug::LogError("Not found EffectContainer in DynmaicOperation " +
                          SceneObjectExtensions::GetUri(&target) + " ");
}

}  // namespace

const engine::TypeInfo& DynmaicParamHandler::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DynmaicParamHandler", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DynmaicParamHandler>(); });
    // Just the two template settings are registered. The cached set and the two flags are run-time
    // state and begin at their defaults.
    info.AddField(engine::MakeField("items", &DynmaicParamHandler::items))
        .AddField(engine::MakeField("initOnEnabled", &DynmaicParamHandler::initOnEnabled));
    return info;
  }();
  return type;
}

void DynmaicParamHandler::Init(const ParamDict& paramdict) {
  for (const DynmaicParamData& item : items) ApplyItem(item, paramdict);
  // An empty set leaves the cache and a pending revert as they were. A set that is kept has just
  // been applied above, so the flag is lowered to spare the next tick a second pass.
  if (!paramdict.empty() && initOnEnabled) {
    cacheParamsDict = paramdict;
    enableRevert = false;
  }
}

void DynmaicParamHandler::OnStart() {
  isStarted = true;
}

void DynmaicParamHandler::OnEnable() {
  // An enable that comes before OnStart raises nothing, because isStarted is still false then.
  if (initOnEnabled && isStarted) enableRevert = true;
}

void DynmaicParamHandler::OnTick() {
  if (!initOnEnabled || !enableRevert) return;
  // If Init has kept no set yet, every lookup misses and this pass changes nothing.
  for (const DynmaicParamData& item : items) ApplyItem(item, cacheParamsDict);
  enableRevert = false;
}

void DynmaicParamHandler::OnDisable() {
  if (items.empty()) return;
  enableRevert = false;
  // The release does not depend on initOnEnabled. Without that setting the effects are emptied
  // too, and OnTick will not bring them back, so it takes another Init to load them.
  for (const DynmaicParamData& item : items) ReleaseItem(item);
}

void DynmaicParamHandler::ApplyItem(const DynmaicParamData& item, const ParamDict& paramdict) {
  engine::SceneObject* target = item.target.Get();
  if (item.operation == DynmaicOperation::None || !target) return;
  // A missing key leaves the target alone, but a key with an empty value counts as found: an
  // effect item then sets an empty path and clears its container.
  const auto found = paramdict.find(item.key);
  if (found == paramdict.end()) return;
  const std::string& value = found->second;
  switch (item.operation) {
    case DynmaicOperation::EffectPrefabLoad: {
      auto* container = target->GetComponent<EffectContainer>();
      if (!container) {
        ReportNoDynmaicEffectContainer(*target);
        return;
      }
      container->subPrefabPath = value;
      // The clear has to come before the refresh, because EffectContainer::RefreshChildren returns
      // early while inited is set and the old effect would stay. With autoInit off, the refresh
      // loads nothing and the container is left empty.
      container->ClearChildren();
      container->RefreshChildren();
      return;
    }
    case DynmaicOperation::StateChange: {
      auto* states = target->GetComponent<StateChangeBaseComp>();
      if (!states) {
        engine::Debug::LogWarning("DynmaicOperation change failed,not found state component in " +
                                  SceneObjectExtensions::GetUri(target) + "\n");
        return;
      }
      int32_t state = 0;
      // The value "2" ends in ChangeStateByCtrl(2, 0), while "abc" logs the warning and leaves the
      // component in its present state.
      if (!TryParseInt(value, state)) {
        engine::Debug::LogWarning(kDynmaicParamParseFailed);
        return;
      }
      states->ChangeStateByCtrl(state, 0);
      return;
    }
    case DynmaicOperation::StateChangeGroup: {
      auto* group = target->GetComponent<StateGroupComp>();
      if (!group) {
        engine::Debug::LogWarning("DynmaicOperation change failed,not found StateGroupComp!\n");
        return;
      }
      int32_t state = 0;
      if (!TryParseInt(value, state)) {
        engine::Debug::LogWarning(kDynmaicParamParseFailed);
        return;
      }
      group->ChangeState(state);
      return;
    }
    // None has already returned above, so only a number outside the named operations could arrive
    // here.
    default:
      return;
  }
}

void DynmaicParamHandler::ReleaseItem(const DynmaicParamData& item) {
  engine::SceneObject* target = item.target.Get();
  if (item.operation != DynmaicOperation::EffectPrefabLoad || !target) return;
  auto* container = target->GetComponent<EffectContainer>();
  if (!container) {
    ReportNoDynmaicEffectContainer(*target);
    return;
  }
  // The path goes together with the children, so that a later refresh does not find the released
  // effect's path. With initOnEnabled the cached set still holds it for OnTick.
  container->subPrefabPath.clear();
  container->ClearChildren();
}

}  // namespace orvessa
