/*
 * Turns the current sight distance into one value per curve type. The constructor gives each
 * member of kZoomCurveTypes a curve, OnWake fills the curves from the data file and then publishes
 * the component through the static instance, and GetValue evaluates them through Get. The last
 * result per type sits in a function-local static map that all callers share and ResetStatics
 * clears.
 */
#include "camera/ZoomCurveDefine.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "camera/CurveJson.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

constexpr int kCurveFileFormat = 1;

std::map<int32_t, ZoomCurveDefine::CacheEntry>& Cache() {
  static std::map<int32_t, ZoomCurveDefine::CacheEntry> cache;
  return cache;
}

}  // namespace

const engine::TypeInfo& ZoomCurveDefine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ZoomCurveDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ZoomCurveDefine>(); });
    info.AddField(engine::MakeField("_curveData", &ZoomCurveDefine::_curveData));
    return info;
  }();
  return type;
}

ZoomCurveDefine::ZoomCurveDefine() {
  for (const ZoomCurveTypeName& member : kZoomCurveTypes) {
    // Creating a curve for each member here is what lets LoadCurves dereference curves_[type]
    // without a null check.
    curves_[static_cast<int32_t>(member.type)] = std::make_shared<engine::AnimationCurve>();
  }
}

ZoomCurveDefine* ZoomCurveDefine::Instance() {
  return instance.Get();
}

std::shared_ptr<engine::AnimationCurve> ZoomCurveDefine::Get(int32_t type) {
  ZoomCurveDefine* registry = instance.Get();
  if (!registry) throw std::runtime_error("Need one ZoomCurveDefine component instance.");
  const auto found = registry->curves_.find(type);
  return found == registry->curves_.end() ? nullptr : found->second;
}

float ZoomCurveDefine::GetValue(int32_t type, float defValue) {
  SightManager* sight = SightManager::Instance();
  if (!sight) return defValue;
  const float distance = sight->CurrentDistance();
  std::map<int32_t, CacheEntry>& entries = Cache();
  const auto found = entries.find(type);
  // The comparison is exact. With {12, 0.8} stored, a call at distance 12 returns 0.8 without
  // touching the registry, while a call at 12.5 evaluates the curve and overwrites the entry.
  if (found != entries.end() && found->second[0] == distance) return found->second[1];
  // A new entry starts as distance 0, value 1, so it answers 1 at distance 0.
  if (found == entries.end() && distance == 0.0f) {
    // The number is checked against the type table and not through Get, so this path works without
    // a registry. A number that is no member leaves no entry behind.
    if (!ZoomCurveTypeOf(type)) return defValue;
    entries.emplace(type, CacheEntry{0.0f, 1.0f});
    return 1.0f;
  }
  const std::shared_ptr<engine::AnimationCurve> curve = Get(type);
  // Returning before the store keeps numbers that are no member out of the cache.
  if (!curve) return defValue;
  const float value = curve->Evaluate(distance);
  entries[type] = CacheEntry{distance, value};
  return value;
}

const std::map<int32_t, ZoomCurveDefine::CacheEntry>& ZoomCurveDefine::cache() {
  return Cache();
}

void ZoomCurveDefine::ResetStatics() {
  Cache().clear();
}

bool ZoomCurveDefine::LoadCurves(const std::string& text) {
  // With the last argument false the parser reports bad text as a discarded value instead of
  // throwing.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError("[ZoomCurveDefine]The curve data is not a JSON object.");
    return false;
  }
  // The key is tested first because operator[] on a const JSON object requires it to exist.
  if (!root.contains("format") || root["format"] != kCurveFileFormat) {
    engine::Debug::LogError(
        Format("[ZoomCurveDefine]The curve data is not of format {0}.", kCurveFileFormat));
    return false;
  }
  if (!root.contains("curves") || !root["curves"].is_object()) {
    engine::Debug::LogError("[ZoomCurveDefine]The curve data has no object \"curves\".");
    return false;
  }
  // Curves are collected here and applied after the loop, so a bad third entry leaves the first
  // two unapplied as well.
  std::vector<std::pair<int32_t, engine::AnimationCurve>> read;
  for (const auto& [name, entry] : root["curves"].items()) {
    const std::optional<ZoomCurveType> type = ZoomCurveTypeNamed(name);
    if (!type) {
      engine::Debug::LogError(
          Format("[ZoomCurveDefine]The curve data names no curve type: {0}.", name));
      return false;
    }
    std::string problem;
    std::optional<engine::AnimationCurve> curve = CurveJson::Read(entry, problem);
    if (!curve) {
      engine::Debug::LogError(
          Format("[ZoomCurveDefine]The curve {0} is refused: {1}.", name, problem));
      return false;
    }
    read.emplace_back(static_cast<int32_t>(*type), std::move(*curve));
  }
  // Each curve object keeps its identity: holders of a curve see the new keys.
  for (auto& [type, curve] : read) *curves_[type] = std::move(curve);
  return true;
}

void ZoomCurveDefine::OnWake() {
  // The result is not needed: after a refused file the component still becomes the instance, with
  // the curves from its constructor.
  if (engine::TextAsset* data = _curveData.Get()) LoadCurves(data->GetText());
  instance = engine::Ref<ZoomCurveDefine>(this);
}

void ZoomCurveDefine::OnDestroy() {
  // The check keeps the destruction of an older component from clearing a newer one's
  // registration.
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
