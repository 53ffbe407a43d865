/*
 * Connects the interface code to the services around it: the bridge types the configuration can
 * name, the engine's type registry, the list of script bindings, the environment reset and the
 * language services. Most of the work is handing over functions to be called later. The binding
 * functions are only collected here and run once a Lua state is set up, and the window list is
 * built when the reset asks for it.
 */
#include "ui/UiSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "core/settings/KToolTypes.h"
#include "platform/engine/core/TypeRegistry.h"
#include "resources/update/DownLoadHelperResetEnv.h"
#include "ui/components/ElementInfo.h"
#include "ui/components/InitFontSize.h"
#include "ui/components/TextLanguage.h"
#include "ui/components/TextLanguageForSdf.h"
#include "ui/components/TextSetting.h"
#include "ui/components/UIPopupController.h"
#include "ui/i18n/KEI18NHelper.h"
#include "ui/i18n/LanguageServices.h"
#include "ui/i18n/LanguageSetting.h"
#include "ui/layers/UISortOrderHelper.h"
#include "ui/layers/WindowLayerCtrl.h"
#include "ui/layers/WindowLayerGroup.h"
#include "ui/toolkit/UiToolkit.h"
#include "ui/window/DefaultWindowBridge.h"
#include "ui/window/DelayClickButton.h"
#include "ui/window/KEWinHandler.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UIContainer.h"
#include "ui/window/UIController.h"
#include "ui/window/UILuaOutlet.h"
#include "ui/window/UIModule.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowFingerHandler.h"
#include "ui/window/WindowInteractHelper.h"
#include "ui/window/WindowLuaBridge.h"

namespace orvessa {

namespace {

// The bridges the configuration may name: the framework's default under the name the built-in
// configuration gives it, and the game's own.
void RegisterWindowBridgeTypes() {
  // An existing registration under this name wins: the default bridge is added only when nothing
  // is found, so a second call adds no duplicate. The factory makes a new bridge at each call.
  if (!KToolTypes::Find("Corvane.UI.WindowBridge")) {
    KToolTypes::Add(
        {"Corvane.UI.WindowBridge", [] { return std::make_unique<DefaultWindowBridge>(); }});
  }
  if (!KToolTypes::Find("WindowLuaBridge")) {
    KToolTypes::Add({"WindowLuaBridge", [] { return std::make_unique<WindowLuaBridge>(); }});
  }
}

// The environment reset re-opens the windows of the manager's table that have a controller.
std::vector<ResetEnvWindow> LoadedWindows() {
  // Builds a snapshot that stays valid while the caller closes and opens windows, which changes
  // the manager's table.
  std::vector<ResetEnvWindow> windows;
  for (const auto& [name, record] : UIModule::Instance()->UIWindows()) {
    // A record whose controller is absent or already destroyed is passed over: three records with
    // one such among them give a list of two.
    if (UIController* controller = record->UIWindow.Get()) {
      // The entry holds a Ref instead of the bare pointer, so whoever uses the list later can tell
      // that a window has gone since.
      windows.push_back({name, engine::Ref<engine::Component>(controller)});
    }
  }
  return windows;
}

}  // namespace

// The steps that act at once stand among others that only queue functions. Each may run again: the
// bridges check for themselves, and the window callback is assigned its same value.
void RegisterUiSubsystem() {
  RegisterWindowBridgeTypes();
  // The interface language among the user settings.
  ProvideLanguageSetting();
  // Stores the function, not its result, so windows opened long after start-up are in the list.
  ResetEnvServices::Installed().windows = LoadedWindows;
  // A component listed here also has its script binding below, so a new one needs both lines. The
  // reverse does not hold: UIModule, for instance, is bound for scripts but has no entry here.
  engine::TypeRegistry::Add(UIContainer::StaticType());
  engine::TypeRegistry::Add(UIWindowAsset::StaticType());
  engine::TypeRegistry::Add(UIController::StaticType());
  engine::TypeRegistry::Add(KEWinHandler::StaticType());
  engine::TypeRegistry::Add(UILuaOutlet::StaticType());
  engine::TypeRegistry::Add(LuaUIController::StaticType());
  engine::TypeRegistry::Add(WindowInteractHelper::StaticType());
  engine::TypeRegistry::Add(TextLanguage::StaticType());
  engine::TypeRegistry::Add(TextLanguageForSdf::StaticType());
  engine::TypeRegistry::Add(TextSetting::StaticType());
  engine::TypeRegistry::Add(InitFontSize::StaticType());
  engine::TypeRegistry::Add(KEI18NHelper::StaticType());
  engine::TypeRegistry::Add(WindowLayerGroup::StaticType());
  engine::TypeRegistry::Add(WindowLayerCtrl::StaticType());
  engine::TypeRegistry::Add(UISortOrderHelper::StaticType());
  engine::TypeRegistry::Add(UIPopupController::StaticType());
  engine::TypeRegistry::Add(ElementInfo::StaticType());
  engine::TypeRegistry::Add(DelayClickButton::StaticType());
  engine::TypeRegistry::Add(WindowFingerHandler::StaticType());

  // Add receives the functions without calling them, since no Lua state is at hand here.
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterUILuaOutlet);
  bindings.Add(RegisterLuaUIController);
  bindings.Add(RegisterWindowInteractHelper);
  bindings.Add(RegisterUIContainer);
  bindings.Add(RegisterUIWindowAsset);
  bindings.Add(RegisterUIController);
  bindings.Add(RegisterUILoadState);
  bindings.Add(RegisterUIModule);
  bindings.Add(RegisterWindowBridges);
  bindings.Add(RegisterKEWinHandler);
  bindings.Add(RegisterI18NModule);
  bindings.Add(RegisterTextLanguage);
  bindings.Add(RegisterTextLanguageForSdf);
  bindings.Add(RegisterTextSetting);
  bindings.Add(RegisterInitFontSize);
  bindings.Add(RegisterKEI18NHelper);

  // Takes effect immediately, unlike the Add calls before and after it.
  InstallLanguageServices();
  bindings.Add(RegisterEngineLayerDef);
  bindings.Add(RegisterWindowLayerGroup);
  bindings.Add(RegisterWindowLayerCtrl);
  bindings.Add(RegisterUISortOrderHelper);
  bindings.Add(RegisterUIPopupController);
  bindings.Add(RegisterElementInfo);
  bindings.Add(RegisterDelayClickButton);
  bindings.Add(RegisterWindowFingerHandler);
  // Also runs at once; it puts the key `EnableInvokLoop` under `ui` in the configuration.
  RegisterUiConfigKeys();
  bindings.Add(RegisterUiToolkit);
}

}  // namespace orvessa
