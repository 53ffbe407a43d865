/*
 * Writes a render queue number into the materials of the target renderers once a set time has
 * passed. OnStart and SetSource only store that time in `updateTime`; OnTick waits for it, calls
 * Refresh and clears it.
 */
#include "ui/components/SelfFixRendQueue.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& SelfFixRendQueue::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfFixRendQueue", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfFixRendQueue>(); });
    info.AddField(engine::MakeField("renderQueue", &SelfFixRendQueue::renderQueue));
    info.AddField(engine::MakeField("targets", &SelfFixRendQueue::targets));
    info.AddField(engine::MakeField("source", &SelfFixRendQueue::source));
    info.AddField(engine::MakeField("updateTime", &SelfFixRendQueue::updateTime));
    return info;
  }();
  return type;
}

void SelfFixRendQueue::SetSource(engine::Renderer* src, int32_t offset, float delay) {
  // This overwrites the component's own queue value, which from here on serves as an offset.
  renderQueue = offset;
  source = src;
  updateTime = engine::Time::UnscaledTime() + delay;
}

void SelfFixRendQueue::OnStart() {
  updateTime = engine::Time::UnscaledTime() + 1.0f;
}

void SelfFixRendQueue::OnTick() {
  // The comparison is strict, so even a delay of 0 waits for a tick with a later time.
  if (updateTime > 0.0f && updateTime < engine::Time::UnscaledTime()) {
    Refresh();
    updateTime = 0.0f;
  }
}

void SelfFixRendQueue::Refresh() {
  int32_t queue = renderQueue;
  // The shared material is what the source draws with; reading it makes no instance copy.
  if (source && source->GetSharedMaterial()) {
    // A source queue of 3000 with an offset of 5 gives 3005; the default `renderQueue` of -1 would
    // give 2999.
    queue = source->GetSharedMaterial()->GetRenderQueue() + renderQueue;
  }
  for (const engine::Ref<engine::Renderer>& target : targets) {
    if (!target) continue;
    // GetMaterial is used here instead of the shared material, so other renderers drawing with the
    // same shared one keep their queue.
    if (engine::Material* material = target->GetMaterial()) material->SetRenderQueue(queue);
  }
}

}  // namespace orvessa
