/*
 * Exposes the quality state to scripts under the name QualityManager. The defaults and the list
 * path are bound with a getter alone, while the levels, the frame rate and the post-processing
 * flags pair a getter with a setter. Assigning Level, SceneDetail or EffectDetail only stores the
 * number, so a script sets all the levels it wants and then calls Apply once. GetEffectPrefab and
 * SetDefaultSetting are bound as methods and need the object that Instance returns.
 */
#include <cstdint>
#include <string>
#include <tuple>

#include "core/CoreSubsystem.h"
#include "core/settings/QualityManager.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterQualityManager(lua::LuaState& state) {
  using Manager = QualityManager;
  // StaticField takes callables, so constants and the plain variable EnableTest are wrapped in
  // lambdas, while the accessors that already are functions are passed by address.
  lua::ClassBinder<Manager>(state, "QualityManager")
      .StaticField("Instance", [] { return Manager::Instance(); })
      .StaticField("DefaultFrameRate", [] { return Manager::DefaultFrameRate; })
      .StaticField("DefaultGraphicsQuality", [] { return Manager::DefaultGraphicsQuality; })
      .StaticField("DefaultSceneDetail", [] { return Manager::DefaultSceneDetail; })
      .StaticField("DefaultEffectDetail", [] { return Manager::DefaultEffectDetail; })
      .StaticField("DefaultShadowDetail", [] { return Manager::DefaultShadowDetail; })
      .StaticField("QualityListPath", [] { return std::string(Manager::QualityListPath); })
      .StaticField(
          "EnableTest", [] { return Manager::EnableTest; },
          [](bool enabled) { Manager::EnableTest = enabled; })
      .StaticField("Level", &Manager::Level, &Manager::SetLevel)
      .StaticField("SceneDetail", &Manager::SceneDetail, &Manager::SetSceneDetail)
      .StaticField("EffectDetail", &Manager::EffectDetail, &Manager::SetEffectDetail)
      .StaticField("ShadowDetail", &Manager::ShadowDetail, &Manager::SetShadowDetail)
      .StaticField("FrameRate", &Manager::FrameRate, &Manager::SetFrameRate)
      .StaticField("EnableBloom", &Manager::EnableBloom, &Manager::SetEnableBloom)
      .StaticField("EnableAnti", &Manager::EnableAnti, &Manager::SetEnableAnti)
      .Static("InitScreen", &Manager::InitScreen)
      // Two results: the width and the height.
      .Static("GetInitScreen",
              [] {
                const Manager::Resolution size = Manager::GetInitScreen();
                return std::make_tuple(size.first, size.second);
              })
      .Static("Apply", &Manager::Apply)
      .Static("ChangeQuality", &Manager::ChangeQuality)
      .Static("ChangeScreen", &Manager::ChangeScreen)
      .Static("GetAtlasPath", &Manager::GetAtlasPath)
      .Method("SetDefaultSetting", &Manager::SetDefaultSetting)
      .Method("GetEffectPrefab", &Manager::GetEffectPrefab);
}

}  // namespace orvessa
