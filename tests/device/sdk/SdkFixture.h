#pragma once

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "device/sdk/SDK.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/SdkBridge.h"
#include "platform/engine/app/PlatformKind.h"

namespace sdk_testing {

// A fresh player and script state with the sample's event system (its Init script), in which
// every SDK event the engine side sends is kept in the global `heard` as "<name>" or
// "<name>:<p1>,<p2>,..." (tostring of each parameter up to the last that is not nil); the SDK's
// flags false, the Android side
// reset, the player's platform chosen per test.
class SdkFixture : public orvessa_testing::ScriptFixture {
 protected:
  SdkFixture();
  ~SdkFixture() override;

  // The player presents itself as `platform` from now on.
  void SetPlatform(engine::PlatformKind platform);
  // The SDK component on a new object `name`.
  orvessa::SDK* MakeSdk(const std::string& name = "SDK");
  // On Android: the SDK object, its start-up run so that it holds the bridge, and the bridge's
  // calls so far forgotten.
  orvessa::SDK* StartOnAndroid();

  std::vector<std::string> Heard();
  void ForgetHeard() { Run("heard = {}"); }

  static engine::SdkBridge& Bridge() { return engine::SdkBridge::Instance(); }
  // The bridge's calls as "method(arg, ...)": texts quoted with ', null, whole numbers,
  // objects as <class>.
  static std::vector<std::string> BridgeCalls();
  static std::string Describe(const engine::AndroidCall& call);
};

}  // namespace sdk_testing
