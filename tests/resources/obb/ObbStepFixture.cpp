/*
 * Sets up a player that looks like an Android device in a temporary folder and builds the download
 * step's scene from JSON. The constructor replaces shared state such as the Android device, the
 * application settings and the resources folder; the destructor forgets the Android side and
 * restores the resources folder. In between, a test calls LoadStep to get the step, places
 * expansion files or publishes a finished download, and reads the scene back with Part, Label and
 * Shown. Names in the scene JSON, paths given to Ref and paths given to Part have to agree.
 */
#include "resources/obb/ObbStepFixture.h"

#include <fstream>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "platform/android/AndroidDevice.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/AssetResolvers.h"
#include "platform/engine/serial/SceneFile.h"
#include "platform/ui/Text.h"
#include "resources/obb/GooglePlayObbDownloadManager.h"
#include "resources/obb/GooglePlayObbDownloader.h"

namespace obb_test {
namespace {

using orvessa::GooglePlayObbDownloader;
using json = nlohmann::json;

// Parent folders are created first because a file stream does not create them. The stream is a
// temporary, so the file is closed when the statement ends and can be read right after; earlier
// content is replaced.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// References are full paths from the root object: Ref("Tip") points at Root/ObbDownloadHelper/Tip.
json Ref(const std::string& path) {
  return {{"ref", "Root/ObbDownloadHelper/" + path}};
}

// The brace depth matters: nlohmann::json turns a list of string-keyed pairs into an object, and
// the further pair of braces around it makes "components" an array holding that one object.
json Node(const std::string& name, const std::string& type, bool active = true) {
  return {{"name", name}, {"active", active}, {"components", {{{"type", type}}}}};
}

json Outlet(const std::string& name, const std::string& type, const std::string& path) {
  return {{"Name", name}, {"ComponentType", type}, {"Object", Ref("MsgBox/" + path)}};
}

void ForgetAndroidState() {
  orvessa::GooglePlayObbDownloadManager::ResetStatics();
  engine::AndroidDevice::Reset();
}

}  // namespace

// The old resources folder is saved in the initializer list, before the body switches to the
// test's own. Android state is cleared before storage, activity and classes are set, since
// clearing it later would undo them. The configs are loaded last, when the new folder is in place.
ObbStepFixture::ObbStepFixture() : previousResources_(engine::Resources::GetFolder()) {
  orvessa::app::RegisterSubsystems();
  ForgetAndroidState();
  SetPlatform(engine::PlatformKind::Android);
  engine::AndroidDevice::SetExternalStorage("mounted", (Folder() / "sdcard").string());
  engine::AndroidDevice::SetCurrentActivity(
      {"com.zendrik.orvessa.PlayerActivity", kPackage, kVersionCode, kVersionName});
  engine::AndroidJavaClass::Define(GooglePlayObbDownloader::DownloaderActivityClass);
  service_ = engine::AndroidJavaClass::Define(GooglePlayObbDownloader::DownloaderServiceClass);
  std::filesystem::create_directories(Folder() / "resources");
  engine::Resources::SetFolder((Folder() / "resources").string());
  orvessa::EngineConfigs::PreloadConfigs(true);
}

// The folder goes back before the configs are loaded again; in the other order they would be
// loaded while this test's folder is still set.
ObbStepFixture::~ObbStepFixture() {
  ForgetAndroidState();
  engine::Resources::SetFolder(previousResources_);
  orvessa::EngineConfigs::PreloadConfigs(true);
}

// Builds the complete settings each time, so the four folders stay the same whichever platform a
// test switches to.
void ObbStepFixture::SetPlatform(engine::PlatformKind platform) {
  engine::ApplicationSettings settings;
  settings.platform = platform;
  settings.dataPath = (Folder() / "data").string();
  settings.streamingAssetsPath = (Folder() / "streaming").string();
  settings.persistentDataPath = (Folder() / "persistent").string();
  settings.temporaryCachePath = (Folder() / "cache").string();
  engine::Application::Configure(settings);
}

// The asset name "ObbVersion" must match the base name of the text file LoadStep writes. Progress
// and Background start inactive, so a test can tell when the step shows them.
json ObbStepFixture::StepScene(bool withConfig) {
  json fields = {{"_textTip", Ref("Tip")},
                 {"_textTip2", Ref("Tip2")},
                 {"_txtEllipsis", Ref("Ellipsis")},
                 {"_progressBar", Ref("Progress")},
                 {"_msgBoxTransform", Ref("MsgBox")},
                 {"imgBackground", Ref("Background")}};
  if (withConfig) fields["_verConfig"] = {{"asset", "ObbVersion"}};
  const json outlets = {
      Outlet("textMsg", "Text", "Msg"),         Outlet("textTitle", "Text", "Title"),
      Outlet("textContent", "Text", "Content"), Outlet("btnOk", "Button", "Ok"),
      Outlet("btnYes", "Button", "Yes"),        Outlet("btnNo", "Button", "No")};
  const json box = {
      {"name", "MsgBox"},
      {"components", {{{"type", "UILuaOutlet"}, {"fields", {{"OutletInfos", outlets}}}}}},
      {"children",
       {Node("Msg", "Text"), Node("Title", "Text"), Node("Content", "Text"), Node("Ok", "Button"),
        Node("Yes", "Button"), Node("No", "Button")}}};
  const json step = {
      {"name", "ObbDownloadHelper"},
      {"components", {{{"type", "ObbDownloadHelper"}, {"fields", fields}}}},
      {"children",
       {Node("Tip", "Text"), Node("Tip2", "Text"), Node("Ellipsis", "Text"),
        Node("Progress", "Slider", false), Node("Background", "Image", false), box}}};
  return {{"format", 1}, {"roots", {{{"name", "Root"}, {"children", {step}}}}}};
}

// With nullopt no file is written and the scene has no _verConfig, while an empty string still
// writes an empty file and sets the reference. A failed build is recorded with the first logged
// error but does not end the call, which then returns whatever FindMain gives.
orvessa::ObbDownloadHelper* ObbStepFixture::LoadStep(const std::optional<std::string>& configText) {
  if (configText) {
    WriteText(Folder() / "resources" / "ObbVersion.txt", *configText);
    // Forgets the text an earlier build of the step read.
    engine::Resources::SetFolder((Folder() / "resources").string());
  }
  const bool built = engine::SceneFile::Build(engine::SceneManager::GetActiveScene(), "ObbStep",
                                              StepScene(configText.has_value()).dump(),
                                              engine::ResourcesFolderResolver());
  EXPECT_TRUE(built) << (log_.Errors().empty() ? "" : log_.Errors().front());
  return orvessa::ObbDownloadHelper::FindMain();
}

std::filesystem::path ObbStepFixture::ObbFolder() const {
  return Folder() / "sdcard" / "Android" / "obb" / kPackage;
}

// For "main" and 40 the file name is main.40. followed by the package name and .obb.
std::string ObbStepFixture::ObbFile(const char* prefix, int version) const {
  return (ObbFolder() /
          (std::string(prefix) + "." + std::to_string(version) + "." + kPackage + ".obb"))
      .string();
}

void ObbStepFixture::PlaceObb(const char* prefix, int version) const {
  WriteText(ObbFile(prefix, version), "expansion");
}

void ObbStepFixture::CompleteDownload(const std::string& downList) {
  service_->SetStaticInt("STATE_ID", GooglePlayObbDownloader::CompletedStateId);
  service_->SetStaticString("STATE_TIP", "Download complete");
  service_->SetStaticString("DOWN_LIST", downList);
}

// An empty path means the step itself; the separate branch keeps a trailing slash out of the
// search path. A missing root or part gives null, which Label and Shown check for.
engine::SceneObject* ObbStepFixture::Part(const std::string& path) {
  engine::SceneObject* root = engine::SceneObject::Find("Root");
  engine::Transform* part =
      root ? root->GetTransform()->Find(path.empty() ? std::string("ObbDownloadHelper")
                                                     : "ObbDownloadHelper/" + path)
           : nullptr;
  return part ? part->GetSceneObject() : nullptr;
}

std::string ObbStepFixture::Label(const std::string& path) {
  engine::SceneObject* object = Part(path);
  auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->GetText() : "<no label>";
}

// A missing object also gives false, so a false result does not prove that the object exists.
bool ObbStepFixture::Shown(const std::string& path) {
  engine::SceneObject* object = Part(path);
  return object && object->ActiveSelf();
}

}  // namespace obb_test
