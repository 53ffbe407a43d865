#pragma once

#include <functional>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"

namespace orvessa {

// The death effect of a skinned 3D model: a dissolve that runs the shader value
// "_DissolveThreshold" of the model's skinned-mesh materials from 0 (whole) to 1 (gone) over a
// duration of scaled time, in the per-frame tick, and then calls an end callback once. The
// materials are the own material instances of the skinned-mesh renderers the template lists
// (`skinnedMeshRenderers`), or, when it lists none, of every active one below the object, taken
// when the component wakes; a model without any never dissolves and never calls back. The scene
// light (the object named "DirectionalLight") is noted at wake too. Main thread only.
class GameModelShadowHelper : public engine::Behaviour {
  ENGINE_COMPONENT(GameModelShadowHelper)

 public:
  using EndCallback = std::function<void()>;

  // Switching on (from off) restarts the dissolve from 0 over `dTime` seconds; switching off
  // stops it. A call that leaves the state as it is only replaces the end callback, so a
  // second "on" joins the run under way. Switching off stores no callback.
  void SetDeadEffect(bool bActive, EndCallback endCallback, float dTime);
  // Stops the dissolve, drops the end callback and makes the model whole again (threshold 0 on
  // every material), for a model that is reused.
  void ResetDeadEffect();

  // The scene's light, none when the scene has no "DirectionalLight" with a light.
  engine::Ref<engine::Light> mLight;
  // Template setting; filled at wake when empty.
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
  std::vector<engine::Ref<engine::Material>> mMatList;
  // The model has skinned-mesh materials, so a dissolve runs and ends.
  bool hasMate = false;
  bool deadEffect = false;
  // The length of the running dissolve and the time gone, in seconds.
  float dTime = 1.0f;
  float dTimer = 0.0f;
  // The dissolve value last written: 0 whole, towards 1 gone.
  float dcv = 0.0f;
  EndCallback bEndCallback;

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  void SetThreshold(float value);
};

}  // namespace orvessa
