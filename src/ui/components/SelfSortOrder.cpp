/*
 * Writes sorting orders to a list of renderers, some fixed and some relative to one source
 * renderer. StaticType registers the fields and the Refresh message, and the codec handles the
 * list's entries; OnStart then runs Refresh once. Nothing here runs per frame, so a later change
 * to the list or the source shows only after another Refresh.
 */
#include "ui/components/SelfSortOrder.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/FieldCodecs.h"
#include "platform/engine/serial/RecordCodec.h"

// How an entry of "targets" is read from and written to a template; its target is resolved
// once the whole tree is built, so a copy orders its own renderers.
template <>
struct engine::FieldCodec<orvessa::SelfSortOrder::ReorderDefine>
    : engine::RecordCodec<engine::FieldCodec<orvessa::SelfSortOrder::ReorderDefine>,
                          orvessa::SelfSortOrder::ReorderDefine, engine::Ref<engine::Renderer>,
                          int32_t, bool> {
  // The members stand in the same order as the types given to RecordCodec above.
  static constexpr Layout kLayout = MakeLayout(
      "a sorting order entry", {"target", &orvessa::SelfSortOrder::ReorderDefine::target},
      {"order", &orvessa::SelfSortOrder::ReorderDefine::order},
      {"isOffset", &orvessa::SelfSortOrder::ReorderDefine::isOffset});
};

namespace orvessa {

const engine::TypeInfo& SelfSortOrder::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfSortOrder", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfSortOrder>(); });
    info.AddField(engine::MakeField("targets", &SelfSortOrder::targets));
    info.AddField(engine::MakeField("source", &SelfSortOrder::source));
    info.AddMessage("Refresh", &SelfSortOrder::Refresh);
    return info;
  }();
  return type;
}

void SelfSortOrder::OnStart() {
  Refresh();
}

void SelfSortOrder::Refresh() {
  for (const ReorderDefine& entry : targets) {
    if (!entry.target) continue;
    int32_t order = entry.order;
    if (entry.isOffset) {
      if (!source) {
        engine::Debug::LogWarning("Missing source render in SelfSortOrder.Refresh!\n");
        continue;
      }
      // Read afresh for each entry, in list order: if an earlier entry has just set the source
      // itself to 20, an offset entry of 3 gives 23.
      order += source->GetSortingOrder();
    }
    entry.target->SetSortingOrder(order);
  }
}

}  // namespace orvessa
