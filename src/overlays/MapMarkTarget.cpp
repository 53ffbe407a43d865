/*
 * Colours, sizes and animates the ring that marks a target. ShowSubObjectActive picks the colours
 * by index, settles scaleParma, shifts the ring and restarts three scale tweens around that size.
 * UpdateLod then multiplies the same scaleParma by the zoom curve for the sr1 sprite, so the size
 * must be settled before it runs. Two helpers convert between colours and hexadecimal text.
 */
#include "overlays/MapMarkTarget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "camera/ZoomCurveType.h"
#include "overlays/MapMarkParts.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace map_mark_target {

// The ring's colours by index (0 green, 1 blue, 2 red): the outer ring's text and the inner
// sprite's pure colour.
const std::array<const char*, 3> kRingHex = {"1ADD6CFF", "094CC6FF", "C02929FF"};
// Must have as many entries as kRingHex, since the index is checked against that table's size
// alone.
const std::array<engine::Color, 3> kInnerColor = {engine::Color::Green(), engine::Color::Blue(),
                                                  engine::Color::Red()};

// The ring's size for a map object's kind.
float TagScale(ElementTagType tag) {
  // Cities and buildings share the larger size; a kind without a case gets 1.
  switch (tag) {
    case ElementTagType::City:
    case ElementTagType::Building:
      return 1.5f;
    default:
      return 1.0f;
  }
}

// One channel as a byte: × 255, rounded to nearest with halves to even, written as the text of
// a 32-bit integer in upper-case hexadecimal, at least two digits (a negative value as its
// two's complement).
std::string ChannelHex(float channel) {
  // The clamp keeps the conversion to a 32-bit integer defined for huge values. A channel of 0.5
  // gives 127.5, which rounds to 128 and is written as 80.
  const double scaled =
      std::clamp(std::nearbyint(static_cast<double>(channel) * 255.0), -2147483648.0, 2147483647.0);
  std::array<char, 16> text{};
  // The cast to unsigned is what yields the two's complement: -1 becomes -255 and prints as
  // FFFFFF01. Eight digits are the longest result, so the buffer has room to spare.
  std::snprintf(text.data(), text.size(), "%02X",
                static_cast<unsigned>(static_cast<int32_t>(scaled)));
  return text.data();
}

}  // namespace map_mark_target

const engine::TypeInfo& MapMarkTarget::StaticType() {
  static const engine::TypeInfo type = [] {
    using M = MapMarkTarget;
    engine::TypeInfo info("MapMarkTarget", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<M>(); });
    info.AddField(engine::MakeField("sr1", &M::sr1))
        .AddField(engine::MakeField("sr2", &M::sr2))
        .AddField(engine::MakeField("subCount", &M::subCount))
        .AddField(engine::MakeField("scaleParma", &M::scaleParma))
        .AddField(engine::MakeField("scaleOffest", &M::scaleOffest))
        .AddField(engine::MakeField("anim1", &M::anim1))
        .AddField(engine::MakeField("anim2", &M::anim2))
        .AddField(engine::MakeField("anim3", &M::anim3));
    return info;
  }();
  return type;
}

void MapMarkTarget::OnEnable() {
  GetTransform()->SetRotation(engine::Quaternion::Euler(engine::Vector3(90.0f, 0.0f, 0.0f)));
  // The size of the last showing is still in scaleParma, so a ring enabled again returns to it.
  UpdateLod();
}

void MapMarkTarget::ShowSubObjectActive(int32_t subIndex, ElementTagType targetTagType, float scale,
                                        const engine::Vector3& offset) {
  // Only the three indices have colours, whatever subCount the scene gives.
  const auto colours = static_cast<int32_t>(map_mark_target::kRingHex.size());
  // With a subCount of 5, index 3 passes the scene's limit but is stopped by the table's, which
  // prevents a read past the end.
  if (subIndex >= 0 && subIndex < subCount && subIndex < colours) {
    const auto index = static_cast<size_t>(subIndex);
    if (engine::SpriteRenderer* ring = sr1.Get()) {
      ring->SetColor(HexToColor(map_mark_target::kRingHex[index]));
    }
    if (engine::SpriteRenderer* inner = sr2.Get()) {
      inner->SetColor(map_mark_target::kInnerColor[index]);
    }
  }
  // Exactly 1 asks for the size of the object's kind.
  scaleParma = scale == 1.0f ? map_mark_target::TagScale(targetTagType) : scale;
  // The shift is added to the present position, so a second showing without placing the ring anew
  // moves it again.
  if (offset != engine::Vector3::Zero()) GetTransform()->Translate(offset, engine::Space::World);
  // The pop needs all three tweens; if one is missing, none is stopped or started, but colour,
  // size and shift still apply.
  if (anim1 && anim2 && anim3) {
    anim1->StopAnim();
    anim2->StopAnim();
    anim3->StopAnim();
    // The default is written into the field itself and so stays for later showings.
    if (scaleOffest <= 0.0f) scaleOffest = 0.2f;
    // A size of 1.5 with an offset of 0.2 gives 1.7 and 1.3. The floor of 0 matters when the
    // offset exceeds the size, as a negative scale would mirror the ring.
    const float big = std::max(scaleParma + scaleOffest, 0.0f);
    const float small = std::max(scaleParma - scaleOffest, 0.0f);
    const engine::Vector3 one = engine::Vector3::One();
    // For those numbers the ranges are 0 to 1.7, 1.7 to 1.3 and 1.5 to 1.7. They are set while the
    // tweens are stopped.
    anim1->ScaleParam(engine::Vector3::Zero(), one * big);
    anim2->ScaleParam(one * big, one * small);
    anim3->ScaleParam(one * scaleParma, one * big);
    anim1->PlayAnim();
    anim2->PlayAnim();
    anim3->PlayAnim();
  }
  UpdateLod();
}

void MapMarkTarget::UpdateLod() {
  const std::optional<float> value = map_mark_parts::CurveAtSight(
      m_curve, ZoomCurveType::AllUIScaleCurve, "MapMarkTarget.UpdateLod");
  engine::SpriteRenderer* ring = sr1.Get();
  // The curve is fetched before this check, so it is cached even when the ring sprite is missing.
  if (!value || !ring) return;
  ring->GetTransform()->SetLocalScale(engine::Vector3::One() * (*value * scaleParma));
}

engine::Color MapMarkTarget::HexToColor(const std::string& hex) const {
  // The length is tested before parsing, so a six-digit text without alpha ends in white.
  // "FF000080" gives full red with an alpha of 128/255.
  const std::optional<engine::Color> color =
      hex.size() == 8 ? engine::Color::FromHex("#" + hex) : std::nullopt;
  if (!color) {
    engine::Debug::LogError("MapMarkTarget.HexToColor: '" + hex +
                            "' is not eight hexadecimal digits; white is used");
    return engine::Color::White();
  }
  return *color;
}

std::string MapMarkTarget::ColorToHex(const engine::Color& color) const {
  using map_mark_target::ChannelHex;
  // Channels from 0 to 1 give two digits each, a text HexToColor can read back. A channel of 2
  // gives 1FE, which makes the text too long for it.
  return ChannelHex(color.r) + ChannelHex(color.g) + ChannelHex(color.b) + ChannelHex(color.a);
}

}  // namespace orvessa
