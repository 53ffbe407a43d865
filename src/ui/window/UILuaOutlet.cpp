#include "ui/window/UILuaOutlet.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"

// How an outlet entry is read from and written to a template. Its object is a reference
// like any other, so it is resolved once the whole tree is built and a copy of a window
// points at the copy's own parts.
template <>
struct engine::FieldCodec<orvessa::OutletInfo>
    : engine::RecordCodec<engine::FieldCodec<orvessa::OutletInfo>, orvessa::OutletInfo, std::string,
                          std::string, engine::Ref<engine::Object>> {
  static constexpr Layout kLayout =
      MakeLayout("an outlet entry", {"Name", &orvessa::OutletInfo::Name},
                 {"ComponentType", &orvessa::OutletInfo::ComponentType},
                 {"Object", &orvessa::OutletInfo::Object});
};

namespace orvessa {

const engine::TypeInfo& UILuaOutlet::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UILuaOutlet", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UILuaOutlet>(); });
    info.AddField(engine::MakeField("OutletInfos", &UILuaOutlet::OutletInfos));
    return info;
  }();
  return type;
}

engine::Component* UILuaOutlet::GetBindComponent(const std::string& name,
                                                 const engine::TypeInfo& type) const {
  engine::Component* found = nullptr;
  for (const OutletInfo& info : OutletInfos) {
    if (info.Name != name) continue;
    if (auto* part = dynamic_cast<engine::SceneObject*>(info.Object.Get())) {
      found = part->GetComponent(type);
    }
  }
  return found;
}

}  // namespace orvessa
