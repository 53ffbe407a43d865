/*
 * Logs the render queues of a renderer's own material, its shared material and the shader side by
 * side.
 */
#include "device/devtest/TestRendQueue.h"

#include <memory>

#include "core/helper/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Shader.h"

namespace orvessa {

const engine::TypeInfo& TestRendQueue::StaticType() {
  static const engine::TypeInfo type("TestRendQueue", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TestRendQueue>(); });
  return type;
}

void TestRendQueue::PrintQueueInfo() {
  for (engine::Renderer* renderer :
       GetSceneObject()->GetComponentsInChildren<engine::Renderer>(false)) {
    // Fetched ahead of GetMaterial, which gives the renderer a material of its own, so q2 comes
    // from the material it had on entry.
    const engine::Material* shared = renderer->GetSharedMaterial().Get();
    if (!shared) continue;
    const engine::Material* own = renderer->GetMaterial();
    const engine::Shader* shader = shared->GetShader();
    // A queue of -1 marks a missing own material or a shared material without a shader.
    Log::Info("--{0}:{1} q2:{2} qs:{3}", renderer->GetName(), own ? own->GetRenderQueue() : -1,
              shared->GetRenderQueue(), shader ? shader->GetRenderQueue() : -1);
  }
}

}  // namespace orvessa
