#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// Applies the key-value parameter set the server sends with a streamed map object to the parts
// of its template: each item names a target object, what to do with it and the key whose value
// drives it, so one set chooses the effect an object shows and the states of its parts.
//
// With `initOnEnabled` the handler keeps the last non-empty set, lets the effects go while the
// object is disabled and applies the kept set again at its first frame after it is enabled.
class DynmaicParamHandler : public engine::Behaviour {
  ENGINE_COMPONENT(DynmaicParamHandler)

 public:
  using ParamDict = std::map<std::string, std::string>;

  enum class DynmaicOperation {
    None = 0,
    // The target's EffectContainer loads the value as its template path.
    EffectPrefabLoad = 1,
    // The value, a whole number, goes to the target's first state component as controller 0.
    StateChange = 2,
    // The value, a whole number, goes to the target's StateGroupComp.
    StateChangeGroup = 3,
  };

  // One item of the template's list.
  struct ORVESSA_SCRIPT_TABLE DynmaicParamData {
    engine::Ref<engine::SceneObject> target;
    DynmaicOperation operation = DynmaicOperation::None;
    std::string key;
  };

  // Template settings.
  std::vector<DynmaicParamData> items;
  bool initOnEnabled = false;
  // The last non-empty set handed to Init while initOnEnabled was set; empty until then.
  ParamDict cacheParamsDict;
  // Set by the first start.
  bool isStarted = false;
  // Set on enable (after start, with initOnEnabled): the next frame applies cacheParamsDict.
  bool enableRevert = false;

  // Applies a parameter set to every item. An item does nothing when its operation is None, its
  // target is missing or the set lacks its key; a missing component or a value that is not a
  // whole number is a warning (an error for a missing EffectContainer) and the other items
  // still apply. With initOnEnabled a non-empty set is then kept in cacheParamsDict.
  void Init(const ParamDict& paramdict);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnTick() override;
  void OnDisable() override;

 private:
  static void ApplyItem(const DynmaicParamData& item, const ParamDict& paramdict);
  // An effect item empties its target's container; the other kinds keep what they showed.
  static void ReleaseItem(const DynmaicParamData& item);
};

}  // namespace orvessa
