#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

class StateChangeBaseComp;

// Placed on object templates: shows or hides detail objects when the quality's detail is
// reduced below the component's threshold. Re-evaluates on every enable and after every
// quality Apply, in its late tick.
class QualityDefine : public engine::Behaviour {
  ENGINE_COMPONENT(QualityDefine)

 public:
  // The detail threshold.
  int32_t level = 0;
  // Hidden when the detail is reduced below the threshold, shown again at the threshold.
  std::vector<engine::Ref<engine::SceneObject>> hides;
  // Shown when the detail is reduced below the threshold, hidden again at the threshold.
  std::vector<engine::Ref<engine::SceneObject>> shows;
  // A re-evaluation is pending.
  bool updateDirty = false;
  // Compares against the scene detail; false: the effect detail.
  bool isInScene = true;
  // When not empty the component passes the quality level to these instead (state mode).
  std::vector<engine::Ref<StateChangeBaseComp>> stateItems;
  // Set on enable when stateItems is not empty.
  bool useStateMode = false;

  // Marks the component for re-evaluation.
  void OnLevelChanged() { updateDirty = true; }
  // Passes the state to every present component of stateItems.
  void ChangeState(int32_t state);

  // Marks every enabled QualityDefine on an active object for re-evaluation.
  static void MarkAllActiveDirty();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateTick() override;

 private:
  void Evaluate();

  // Weak, so a component torn down without a disable step is passed by.
  static inline std::vector<engine::Ref<QualityDefine>> enabled_;
};

}  // namespace orvessa
