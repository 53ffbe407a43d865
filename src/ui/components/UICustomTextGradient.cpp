/*
 * Recolours a graphic's triangles by height and, when the outline is on, multiplies them into
 * shifted copies. ModifyMesh pulls the mesh into stream_, blends the colours, lets ApplyShadow
 * grow the same list four times, then writes the list back. The gradient has to come first,
 * because the outline copies the blended vertices and may take its alpha from them. StaticType
 * describes the fields for templates, with the colours passing through a codec of their own.
 */
#include "ui/components/UICustomTextGradient.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/math/Color.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/FieldCodecs.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/ui/Graphic.h"

namespace orvessa {

using engine::ui::UIVertex;

namespace {

// A 32-bit colour field written in templates as a colour ([r, g, b, a] from 0 to 1, or
// "#RRGGBBAA"), each component rounded to the nearest byte.
engine::FieldInfo MakeColor32Field(std::string name,
                                   engine::Color32 UICustomTextGradient::*member) {
  engine::FieldInfo info;
  info.name = std::move(name);
  info.read = [member](engine::Component& component, const nlohmann::json& value,
                       engine::SerializationContext& context) {
    engine::Color read;
    // A value the codec does not accept leaves the member as it was, so the default colour
    // survives.
    if (engine::FieldCodec<engine::Color>::Read(value, read, context)) {
      static_cast<UICustomTextGradient&>(component).*member = engine::Color32(read);
    }
  };
  info.write = [member](const engine::Component& component, engine::SerializationContext& context) {
    const engine::Color color = static_cast<const UICustomTextGradient&>(component).*member;
    return engine::FieldCodec<engine::Color>::Write(color, context);
  };
  return info;
}

}  // namespace

const engine::TypeInfo& UICustomTextGradient::StaticType() {
  // Built on the first call and shared afterwards. The strings are the keys templates are read by,
  // so their spelling has to match the data, not the dictionary.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UICustomTextGradient", &engine::ui::MeshEffect::StaticType(),
                          [] { return std::make_unique<UICustomTextGradient>(); });
    info.AddField(MakeColor32Field("topColor", &UICustomTextGradient::topColor))
        .AddField(MakeColor32Field("bottomColor", &UICustomTextGradient::bottomColor))
        .AddField(engine::MakeField("m_UseOuline", &UICustomTextGradient::m_UseOuline))
        .AddField(MakeColor32Field("oulineColor", &UICustomTextGradient::oulineColor))
        .AddField(engine::MakeField("oulineDistance", &UICustomTextGradient::oulineDistance))
        .AddField(engine::MakeField("m_UseGraphicAlpha", &UICustomTextGradient::m_UseGraphicAlpha));
    return info;
  }();
  return type;
}

void UICustomTextGradient::SetuseGraphicAlpha(bool value) {
  m_UseGraphicAlpha = value;
  // A mesh already built keeps its old outline alpha until ModifyMesh runs again, hence the
  // request. Plain writes to public fields such as topColor make no such request.
  if (engine::ui::Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void UICustomTextGradient::ModifyMesh(engine::ui::VertexHelper& mesh) {
  mesh.GetUIVertexStream(stream_);
  if (stream_.empty()) return;

  float low = stream_[0].position.y;
  float high = low;
  for (const UIVertex& vertex : stream_) {
    low = std::min(low, vertex.position.y);
    high = std::max(high, vertex.position.y);
  }
  // One height leaves no range to blend over: the blend stays at its bottom end.
  const float range = high - low;
  for (UIVertex& vertex : stream_) {
    // With heights from 10 to 30, a vertex at 15 gets t = 0.25, a quarter of the way from
    // bottomColor to topColor.
    const float t = range > 0.0f ? std::clamp((vertex.position.y - low) / range, 0.0f, 1.0f) : 0.0f;
    vertex.color = engine::Color32::Lerp(bottomColor, topColor, t);
  }

  if (m_UseOuline) {
    const auto count = static_cast<int>(stream_.size());
    stream_.reserve(stream_.size() * 5);
    const float dx = oulineDistance.x;
    const float dy = oulineDistance.y;
    // Each pass must start where the previous one put its unchanged copies. With 6 vertices the
    // passes cover 0-6, 6-12, 12-18 and 18-24, and the last copies, 24-30, remain the unshifted
    // gradient text. Being last in the list, they are drawn over the shadows.
    ApplyShadow(0, count, dx, dy);
    ApplyShadow(count, count * 2, dx, -dy);
    ApplyShadow(count * 2, count * 3, -dx, dy);
    ApplyShadow(count * 3, count * 4, -dx, -dy);
  }
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream_);
}

void UICustomTextGradient::ApplyShadow(int start, int end, float x, float y) {
  for (int i = start; i < end; ++i) {
    // Copied by value before the push, and the reference below is taken after it, because
    // push_back may move the list's storage.
    const UIVertex copy = stream_[static_cast<size_t>(i)];
    stream_.push_back(copy);
    UIVertex& shadow = stream_[static_cast<size_t>(i)];
    shadow.position.x += x;
    shadow.position.y += y;
    engine::Color32 color = oulineColor;
    if (m_UseGraphicAlpha) {
      // The vertex alpha here is the gradient's. An outline alpha of 128 on a vertex alpha of 128
      // gives 16384 / 255, cut to 64.
      color.a = static_cast<uint8_t>(static_cast<int>(oulineColor.a) * shadow.color.a / 255);
    }
    shadow.color = color;
  }
}

}  // namespace orvessa
