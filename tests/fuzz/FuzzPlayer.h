#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/serial/SerialProbe.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/engine/time/ClockSource.h"

namespace fuzz_support {

// One player for the whole run, on a manual clock, with the serialization tests' probe types
// registered and one text asset that {"asset": "ui/readme.txt"} references find.
class FuzzPlayer {
 public:
  static constexpr double kFrameDelta = 1.0 / 50.0;
  static constexpr const char* kAssetPath = "ui/readme.txt";

  static FuzzPlayer& Get() {
    static FuzzPlayer world;
    return world;
  }

  engine::Player& Player() { return player_; }
  engine::AssetResolver Resolver() const {
    return [asset = asset_](const std::string& path) -> engine::Object* {
      return path == kAssetPath ? asset.Get() : nullptr;
    };
  }
  void Step() {
    clock_->AdvanceMonotonic(kFrameDelta);
    player_.Step();
  }

 private:
  FuzzPlayer() {
    testing_support::FieldProbe::StaticType();
    testing_support::PlainMark::StaticType();
    asset_ = player_.Objects().Create<engine::TextAsset>("readme", std::vector<uint8_t>{'h', 'i'});
  }

  std::shared_ptr<engine::ManualClockSource> clock_ = std::make_shared<engine::ManualClockSource>();
  engine::Player player_{engine::PlayerOptions{clock_, kFrameDelta}};
  engine::Ref<engine::TextAsset> asset_;
};

}  // namespace fuzz_support
