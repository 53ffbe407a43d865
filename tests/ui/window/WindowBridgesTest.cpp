/*
 * Checks which bridge the configuration gives the window manager, how the default bridge loads a
 * window and adds its compiled controller, and how a window handler closes its window. The load
 * tests turn UseUIRes off, pack the bundles and then step frames until the record stops loading,
 * which covers success and failure alike. Retries are followed through the messages that missed
 * bundle files leave in the log. The handler test changes the Lua globals and scene objects step
 * by step, so its parts depend on their order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/ui/EventSystem.h"
#include "ui/window/DefaultWindowBridge.h"
#include "ui/window/KEWinHandler.h"
#include "ui/window/UIController.h"
#include "ui/window/UIModuleTyped.h"
#include "ui/window/WindowFixture.h"
#include "ui/window/WindowLuaBridge.h"

namespace {

using orvessa::UILoadState;

// A compiled controller kind of the game's own code, as the default bridge expects one.
class KUIShop : public orvessa::UIController {
  ENGINE_COMPONENT(KUIShop)
};

// The name given here is what the default bridge looks up: window "Shop" needs a kind called
// "KUIShop". The static local is built once, so the registry and the casts all see the same type
// object.
const engine::TypeInfo& KUIShop::StaticType() {
  static const engine::TypeInfo type("KUIShop", &orvessa::UIController::StaticType(),
                                     [] { return std::make_unique<KUIShop>(); });
  return type;
}

class WindowBridgesTest : public window_test::WindowFixture {
 protected:
  // Registration has to come before a window opens, because the bridge finds the kind by name. It
  // runs for every test, with the same type object each time.
  WindowBridgesTest() { engine::TypeRegistry::Add(KUIShop::StaticType()); }

  std::shared_ptr<UILoadState> Record(const std::string& name) {
    for (const auto& [key, record] : Windows().UIWindows()) {
      if (key == name) return record;
    }
    return nullptr;
  }
  // True for a load that succeeded as well as for one that failed. A missing record counts as not
  // ended, so a wait on it does not stop too early.
  bool Ended(const std::string& name) {
    const auto record = Record(name);
    return record && !record->IsLoading;
  }
};

TEST_F(WindowBridgesTest, TheConfigurationChoosesTheBridge) {
  struct Case {
    const char* config;
    bool luaBridge;
    const char* error;
  };
  for (const Case& item : {
           Case{"UIModuleBridge = WindowLuaBridge", true, nullptr},
           Case{"UIModuleBridge = Corvane.UI.WindowBridge", false, nullptr},
           Case{"UIModuleBridge = Corvane.UI.Nope", false,
                "Cannot find UIBridge Type: Corvane.UI.Nope"},
           // No bridge named: the default one.
           Case{"", false, nullptr},
       }) {
    SCOPED_TRACE(item.config);
    log_.Clear();
    Configure(std::string("[Corvane.UI]\n") + item.config + "\n");
    const auto& bridge = Windows().UiBridge();
    // The event system is a member of each concrete bridge, so the bridge is cast to find it. If
    // neither cast fits, the pointer stays null and the ASSERT below stops the test.
    engine::ui::EventSystem* eventSystem = nullptr;
    if (auto lua = std::dynamic_pointer_cast<orvessa::WindowLuaBridge>(bridge)) {
      eventSystem = lua->EventSystem.Get();
    } else if (auto fallback = std::dynamic_pointer_cast<orvessa::DefaultWindowBridge>(bridge)) {
      eventSystem = fallback->EventSystem.Get();
    }
    EXPECT_EQ(std::dynamic_pointer_cast<orvessa::WindowLuaBridge>(bridge) != nullptr,
              item.luaBridge);
    ASSERT_NE(eventSystem, nullptr);
    EXPECT_EQ(eventSystem->GetSceneObject()->GetName(), "EventSystem");
    EXPECT_EQ(eventSystem->GetSceneObject()
                  ->GetComponent<engine::ui::PointerInputModule>()
                  ->GetForceModuleActive(),
              item.luaBridge);
    EXPECT_EQ(log_.Contains("Cannot find UIBridge Type"), item.error != nullptr);
    if (item.error) {
      EXPECT_TRUE(log_.Contains(item.error));
    }
    // Destroyed at once and not at the end of a frame, so that the next case does not meet this
    // one's event system.
    engine::DestroyImmediate(eventSystem->GetSceneObject());
  }
}

TEST_F(WindowBridgesTest, TheDefaultBridgeLoadsUIPathAndAddsTheKindNamedAfterTheWindow) {
  orvessa::AppDefine::UseUIRes = false;
  Configure("[Corvane.UI]\nUIModuleBridge = Corvane.UI.WindowBridge\n");
  PackWindows({{"ui/shop.prefab", WindowJson("Shop")}, {"ui/bag.prefab", WindowJson("Bag")}});
  Windows().OpenWindow("Shop", UILoadState::Args{});
  Windows().OpenWindow("Bag", UILoadState::Args{});
  // Bag is meant to fail and would never become initialised, so the wait is for both records to
  // end.
  ASSERT_TRUE(StepUntilDone([&] { return Ended("Shop") && Ended("Bag"); }));

  EXPECT_NE(dynamic_cast<KUIShop*>(Windows().GetUIBase("Shop")), nullptr);
  EXPECT_TRUE(Windows().IsOpen("Shop"));
  // The typed forms name the window after the kind.
  KUIShop* called = nullptr;
  // The window is loaded, so the callback runs within the call and 'called' is set by the time of
  // the next line. The lambda's reference to a local depends on that.
  orvessa::typed_windows::CallUI<KUIShop>([&](KUIShop* shop, const auto&) { called = shop; });
  EXPECT_EQ(called, Windows().GetUIBase("Shop"));
  EXPECT_TRUE(orvessa::typed_windows::IsOpen<KUIShop>());
  orvessa::typed_windows::ToggleWindow<KUIShop>();
  EXPECT_FALSE(orvessa::typed_windows::IsOpen<KUIShop>());
  EXPECT_TRUE(Record("Shop")->UIResourceLoader != nullptr);
  // No kind "KUIBag": the assertion fails and the record ends failed.
  EXPECT_TRUE(log_.Contains("Assert Failed! No window controller kind KUIBag for Bag"));
  EXPECT_TRUE(Record("Bag")->IsLoadFailed);
  // The failed window must leave the count as well as the opened one, otherwise it would stay at
  // 1.
  EXPECT_EQ(Windows().LoadingUICount(), 0);
}

TEST_F(WindowBridgesTest, ALoaderResultThatComesOnTheThirdAttemptIsDeliveredWithoutError) {
  orvessa::AppDefine::UseUIRes = false;
  PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
  WriteWindowScript("Shop", "Shop", RecordingScript("Shop"));
  const std::filesystem::path bundle =
      BundlesFolder(loader_test::BundleRoot::Streaming) / ("ui/shop.prefab" + BundleExt());
  const std::filesystem::path aside = Folder() / "aside.bundle";
  // The bundle is packed first and then moved away, so only the file is missing and moving it back
  // is enough for a later attempt to succeed.
  std::filesystem::rename(bundle, aside);

  Windows().OpenWindow("Shop", UILoadState::Args{});
  const auto record = Record("Shop");
  // Each attempt looks for the bundle file; it comes back once the second attempt missed it.
  const std::string missed = "Bundles/Windows/ui/shop.prefab";
  // Stops in the frame that logs the second miss, so the file can be put back before the third
  // attempt looks for it. The limit of 60 frames keeps a load that never retries from hanging the
  // test.
  for (int frame = 0; frame < 60 && log_.CountContaining(missed) < 2; ++frame) Step();
  ASSERT_EQ(log_.CountContaining(missed), 2);
  std::filesystem::rename(aside, bundle);
  ASSERT_TRUE(StepUntilDone([&] { return !record->IsLoading; }, 60));
  // Two logged misses plus the attempt that found the file make 3. A third miss would give 4 and
  // fail the check.
  const int attempts = log_.CountContaining(missed) + 1;
  EXPECT_EQ(attempts, 3);
  EXPECT_TRUE(record->IsInited);
  EXPECT_TRUE(Windows().IsOpen("Shop"));
  EXPECT_FALSE(log_.Contains("-- LoadUIAsset failed"));
}

TEST_F(WindowBridgesTest, AllAttemptsEmptyEndWithTheBridgesError) {
  orvessa::AppDefine::UseUIRes = false;
  // Nothing is packed, so every attempt comes back empty and the bridge reports its error. The
  // message keeps the window's own spelling, ui/Shop.prefab, although bundles are packed in lower
  // case.
  PackWindows({});
  Windows().OpenWindow("Shop", UILoadState::Args{});
  ASSERT_TRUE(StepUntilDone([&] { return Ended("Shop"); }, 60));
  EXPECT_TRUE(log_.Contains("-- LoadUIAsset failed, request.Asset is null, ui/Shop.prefab"));
  EXPECT_TRUE(Record("Shop")->IsLoadFailed);
}

TEST_F(WindowBridgesTest, TheWindowHandlerClosesByTheRoadItsEnvironmentOffers) {
  PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
  // The window's script closes itself when asked to.
  std::string script = RecordingScript("Shop");
  // Close is put in front of the script's "return {", where W is already defined. If the recording
  // script lost that text, find would give npos and insert would throw.
  script.insert(script.find("return {"),
                "function W.Close(self) note('Close Shop') "
                "KEGUITools.GetWindowInteractHelper():CloseWindow('Shop') end\n");
  WriteWindowScript("Shop", "Shop", script);
  Windows().OpenWindow("Shop", UILoadState::Args{});
  ASSERT_TRUE(StepUntilDone([&] { return Windows().IsOpen("Shop"); }));
  auto* handler =
      Windows().GetUIBase("Shop")->GetSceneObject()->AddComponent<orvessa::KEWinHandler>();
  using Env = orvessa::KEWinHandler::RunEnv;

  // No script window manager: the window stack asks the window's script to close it.
  EXPECT_EQ(orvessa::KEWinHandler::GetRunEnv(), Env::NoLua);
  ClearCalls();
  // Here even the destroy request ends as a plain close: the script's Close calls CloseWindow,
  // which runs OnClose, and the window stays loaded.
  handler->DestroyInMgr();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Close Shop", "OnClose Shop"}));
  EXPECT_FALSE(Windows().IsOpen("Shop"));
  EXPECT_TRUE(Windows().IsLoad("Shop"));

  // The scripts' manager closes it, with the destroy flag.
  Lua("UIManager = {}\n"
      "function UIManager.Close(self, name, destroy)\n"
      "  calls[#calls + 1] = tostring(self == UIManager) .. ' ' .. name .. ' ' .. "
      "tostring(destroy)\n"
      "end");
  ClearCalls();
  // The environment is worked out at each call, so defining the global UIManager is enough to
  // change it for the handler that already exists.
  EXPECT_EQ(orvessa::KEWinHandler::GetRunEnv(), Env::InGame);
  handler->CloseInMgr();
  handler->DestroyInMgr();
  // The first "true" shows that UIManager was passed as self; the last word is the destroy flag,
  // false for CloseInMgr and true for DestroyInMgr.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"true Shop false", "true Shop true"}));
  Lua("UIManager = {}");
  handler->CloseInMgr();
  EXPECT_TRUE(log_.Contains("Not found func UIManager.Close, for :Shop"));

  // Without the entry object the handler hides, then destroys, its own object.
  engine::DestroyImmediate(engine::SceneObject::Find("Game"));
  EXPECT_EQ(orvessa::KEWinHandler::GetRunEnv(), Env::InUIScene);
  engine::SceneObject* window = handler->GetSceneObject();
  // The window was hidden by the close at the start of this test, so it is shown again; otherwise
  // the check after CloseInMgr would prove nothing.
  window->SetActive(true);
  ClearCalls();
  handler->CloseInMgr();
  EXPECT_FALSE(window->ActiveSelf());
  handler->DestroyInMgr();
  // The destruction is only pending until the end of the frame, so the object can still be asked
  // here. The empty list below shows that no script took part.
  EXPECT_TRUE(window->IsDestroyPending());
  EXPECT_EQ(Calls(), std::vector<std::string>{});
  Lua("UIManager = nil");
}

}  // namespace
