#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/android/AndroidJavaClass.h"
#include "platform/engine/app/PlatformKind.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "support/PlayerFixture.h"

namespace obb_test {

// The package the Android stand-in's current activity belongs to, and its version.
inline constexpr const char* kPackage = "com.zendrik.orvessa";
inline constexpr int kVersionCode = 40;
inline constexpr const char* kVersionName = "1.4.2";

// A fresh player presenting itself as an Android device: external storage mounted in a temp
// folder, the client's downloader activity and service defined on the Android side, the
// bridge of an earlier test forgotten. The step's scene is built on request.
class ObbStepFixture : public testing_support::PlayerFixture {
 protected:
  ObbStepFixture();
  ~ObbStepFixture() override;

  // The player's settings again, with another platform.
  void SetPlatform(engine::PlatformKind platform);

  // Builds "Root/ObbDownloadHelper" with its labels ("Tip", "Tip2", "Ellipsis"), slider
  // ("Progress"), inactive background ("Background") and message box ("MsgBox" with "Msg",
  // "Title", "Content", "Ok", "Yes", "No" listed in its UILuaOutlet). With a configuration
  // text, the resources text "ObbVersion" holds it and the step refers to it.
  orvessa::ObbDownloadHelper* LoadStep(const std::optional<std::string>& configText = "UseObb=1");
  static nlohmann::json StepScene(bool withConfig);

  // The expansion folder and a file in it.
  std::filesystem::path ObbFolder() const;
  std::string ObbFile(const char* prefix, int version) const;
  // Writes that file.
  void PlaceObb(const char* prefix, int version) const;

  // The downloader service as the Android side publishes it.
  engine::AndroidJavaClass& Service() { return *service_; }
  void CompleteDownload(const std::string& downList);

  // The object at "Root/ObbDownloadHelper/<path>", active or not.
  static engine::SceneObject* Part(const std::string& path);
  // The text of the label there ("<no label>" without one); whether it is active itself.
  static std::string Label(const std::string& path);
  static bool Shown(const std::string& path);

 private:
  std::shared_ptr<engine::AndroidJavaClass> service_;
  std::string previousResources_;
};

}  // namespace obb_test
