#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "SdkFixture.h"
#include "device/sdk/SDK.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/components/ClickButtonCount.h"

namespace sdk_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A button's key reaches the publisher's event log whether a script or a template's click
// sends it; before the publisher SDK is up nothing goes out.
TEST_F(SdkFixture, AButtonCountSendsItsKeyToThePublishersEventLog) {
  StartOnAndroid();
  engine::SceneObject* shop = Make("Shop");
  auto* count = shop->AddComponent<orvessa::ClickButtonCount>();
  orvessa::SDK::IsSdkInit = true;
  Run("Shop:GetComponent('ClickButtonCount'):SendButtonCount('shop_open')");
  shop->SendMessage("SendButtonCount", std::string("shop_close"));
  EXPECT_THAT(BridgeCalls(), ElementsAre("logEvent('shop_open')", "logEvent('shop_close')"));
  Bridge().ClearCalls();
  orvessa::SDK::IsSdkInit = false;
  count->SendButtonCount("early");
  EXPECT_THAT(BridgeCalls(), IsEmpty());
  engine::DestroyImmediate(shop);
}

}  // namespace
}  // namespace sdk_testing
