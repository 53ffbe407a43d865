#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The modules whose updates send an emitter's start events again (bits of a mask).
enum class DynmaicModuleMask : int32_t {
  None = 0,
  // A hot update of the language texts.
  I18N = 1,
};

// The moment of an emitter's life at which an item's event is sent; None: only by DoManual.
enum class DynmaicOperation : int32_t {
  None = 0,
  EventOnStart = 1,
  EventOnEnable = 2,
  EventOnDisable = 3,
  EventOnDestroy = 4,
};

// One event of an emitter: the script event `key`, sent with `target` at `operation`.
struct ORVESSA_SCRIPT_TABLE DynmaicParamData {
  engine::Ref<engine::SceneObject> target;
  DynmaicOperation operation = DynmaicOperation::None;
  std::string key;
};

// Sends script events at moments of its own life, so a window or map object needs no script
// code for them: at start (isStarted set first), enable, disable and destroy, each item of
// that moment in list order, as (key, target, isStarted, nil). The first enable comes before
// the start, so its items go out with isStarted false.
class DynamicEventEmitor : public engine::Behaviour {
  ENGINE_COMPONENT(DynamicEventEmitor)

 public:
  DynmaicModuleMask moduleMask = DynmaicModuleMask::None;
  std::vector<DynmaicParamData> items;
  // True from the first start on.
  bool isStarted = false;

  // Sends the events of the items whose operation is `opt`, in list order.
  void Refresh(DynmaicOperation opt);
  // Sends the events of the items whose operation is None.
  void DoManual();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// Sends the start events again of every active and enabled emitter in the loaded scenes whose
// mask holds I18N: what the environment reset asks for after the language texts changed.
void RefreshI18NEmitterStarts();

}  // namespace orvessa
