#include "formations/TroopsGuidePath.h"

#include <memory>

#include "marches/TroopsOPEventArgs.h"

namespace orvessa {

const engine::TypeInfo& TroopsGuidePath::StaticType() {
  static const engine::TypeInfo type("TroopsGuidePath", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsGuidePath>(); });
  return type;
}

void TroopsGuidePath::OnLodChanged(int32_t /*oldLv*/, int32_t newLv) {
  m_currLod = newLv;
}

void TroopsGuidePath::OnEnable() {
  for (int32_t code = 0; code <= static_cast<int32_t>(EnumGameEvent::MapTroopsRemove); ++code) {
    const auto event = static_cast<EnumGameEvent>(code);
    // 19, a march created, is the registry's own news; the touch control does not follow it.
    if (event == EnumGameEvent::MapTroopsCreate) continue;
    GameEventMgr::EventCallback callback(
        [this, event](const GEventArgs& args) { Hear(event, args); });
    if (GameEventMgr::Add(event, callback)) subscriptions_.emplace_back(event, callback);
  }
}

void TroopsGuidePath::OnDisable() {
  for (const auto& [event, callback] : subscriptions_) GameEventMgr::Remove(event, callback);
  subscriptions_.clear();
}

void TroopsGuidePath::Hear(EnumGameEvent event, const GEventArgs& args) {
  std::shared_ptr<const GEventArgs> copy;
  if (const auto* march = dynamic_cast<const TroopsOPEventArgs*>(&args)) {
    copy = std::make_shared<TroopsOPEventArgs>(*march);
  } else if (const auto* steps = dynamic_cast<const TroopsMSOPEventArgs*>(&args)) {
    copy = std::make_shared<TroopsMSOPEventArgs>(*steps);
  } else {
    copy = std::make_shared<GEventArgs>(args);
  }
  heard_.push_back({event, std::move(copy)});
}

}  // namespace orvessa
