/*
 * Keeps notes on an object and watches a transform. MontionPos takes the baseline; each tick then
 * compares the transform in tran with pos and logs a difference. The new position becomes the
 * baseline, so a single move is reported once.
 */
#include "device/devtest/TestTipData.h"

#include <memory>

#include "core/helper/GuardedCallback.h"
#include "core/helper/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TestTipData::StaticType() {
  static const engine::TypeInfo type = [] {
    using T = TestTipData;
    engine::TypeInfo info("TestTipData", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<T>(); });
    // action is not among these fields; scripts set it through their binding.
    info.AddField(engine::MakeField("info", &T::info))
        .AddField(engine::MakeField("comment", &T::comment))
        .AddField(engine::MakeField("pos", &T::pos))
        .AddField(engine::MakeField("tran", &T::tran));
    info.AddMessage("DoAttachAction", &T::DoAttachAction).AddMessage("MontionPos", &T::MontionPos);
    return info;
  }();
  return type;
}

void TestTipData::DoAttachAction() {
  CallGuarded(action);
}

void TestTipData::MontionPos() {
  tran = GetTransform();
  pos = GetTransform()->LocalPosition();
}

void TestTipData::OnTick() {
  const engine::Transform* watched = tran.Get();
  if (!watched) return;
  const engine::Vector3 now = watched->LocalPosition();
  if (now == pos) return;
  // The name is that of the object holding this component, even when tran points to another one.
  // Logging comes before pos is overwritten, so the old position is still there to print.
  Log::Warning("-- pos changed, {0} old:{1}", GetSceneObject()->GetName(), pos);
  pos = now;
}

}  // namespace orvessa
