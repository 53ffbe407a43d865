#include "ui/window/UILuaOutlet.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/FieldCodecs.h"
#include "platform/engine/serial/JsonValues.h"

// How an outlet entry is read from and written to a template. Its object is a reference
// like any other, so it is resolved once the whole tree is built and a copy of a window
// points at the copy's own parts.
template <>
struct engine::FieldCodec<orvessa::OutletInfo> {
  static constexpr bool kDeferred = true;

  static bool Read(const nlohmann::json& value, orvessa::OutletInfo& out,
                   SerializationContext& context) {
    if (!value.is_object()) {
      context.Error("expected an outlet entry (an object), got " + json_values::KindName(value));
      return false;
    }
    for (const auto& [key, member] : value.items()) {
      if (key != "Name" && key != "ComponentType" && key != "Object") {
        context.Error("unknown member \"" + key + "\" in an outlet entry");
        return false;
      }
    }
    return ReadMember(value, "Name", out.Name, context) &&
           ReadMember(value, "ComponentType", out.ComponentType, context) &&
           ReadMember(value, "Object", out.Object, context);
  }

  static nlohmann::json Write(const orvessa::OutletInfo& value, SerializationContext& context) {
    return {{"Name", FieldCodec<std::string>::Write(value.Name, context)},
            {"ComponentType", FieldCodec<std::string>::Write(value.ComponentType, context)},
            {"Object", FieldCodec<Ref<Object>>::Write(value.Object, context)}};
  }

 private:
  // A member left out keeps its default. Errors name the member after the entry
  // ("OutletInfos[2].Name").
  template <class T>
  static bool ReadMember(const nlohmann::json& entry, const char* member, T& out,
                         SerializationContext& context) {
    const auto found = entry.find(member);
    if (found == entry.end()) return true;
    auto at = context.AtField(context.CurrentLocation().field + "." + member);
    return FieldCodec<T>::Read(*found, out, context);
  }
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
