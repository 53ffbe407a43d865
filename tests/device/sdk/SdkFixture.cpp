#include "SdkFixture.h"

#include <fstream>
#include <iterator>

#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "platform/android/AndroidDevice.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"

namespace sdk_testing {

namespace {

std::string SampleEntryScript() {
  std::ifstream in(std::string(ORVESSA_SAMPLE_GAME) + "/StreamingAssets/Lua/Init.lua.bytes",
                   std::ios::binary);
  EXPECT_TRUE(in) << "the sample's entry script";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr const char* kEvents[] = {
    "EVT.Game.InitSDK",
    "EVT.Game.SdkInitResponse",
    "EVT.Game.SdkLoginResponse",
    "EVT.SDK.Publish.Init",
    "EVT.SDK.Login",
    "EVT.SDK.Logout",
    "EVT.SDK.Pay",
    "EVT.SDK.ProductDetail",
    "EVT.SDK.UploadPicture",
    "EVT.SDK.ChatSdk.Init",
    "EVT.SDK.ChatSdk.OpenPlayer",
    "EVT.SDK.ChatSdk.OpenGuild",
    "EVT.SDK.ChatSdk.Command",
    "EVT.SDK.ChatSdk.HasNewMessage",
    "EVT.SDK.ChatSdk.Message",
    "EVT.SDK.ChatSdk.PushMessage",
    "EVT.SDK.ChatSdk.Friends",
    "EVT.SDK.ChatSdk.IsClosed",
};

}  // namespace

SdkFixture::SdkFixture() {
  // The Lua host (whose globals the SDK reads) made before this test's state takes over the
  // toolkit's script roads again.
  orvessa::LuaModule::Instance();
  orvessa::SetToolkitLuaState(&state_);
  orvessa::SDK::ResetStatics();
  engine::AndroidDevice::Reset();
  Run(SampleEntryScript());
  Run(R"(
    heard = {}
    function hear(name)
      Events.On(name, function(...)
        local line = name
        local count = select('#', ...)
        while count > 0 and select(count, ...) == nil do count = count - 1 end
        for i = 1, count do
          line = line .. (i == 1 and ':' or ',') .. tostring((select(i, ...)))
        end
        heard[#heard + 1] = line
      end)
    end
  )");
  for (const char* name : kEvents) Run(std::string("hear('") + name + "')");
}

SdkFixture::~SdkFixture() {
  Run("heard = nil hear = nil Events = nil");
  orvessa::SDK::ResetStatics();
  engine::AndroidDevice::Reset();
}

void SdkFixture::SetPlatform(engine::PlatformKind platform) {
  engine::ApplicationSettings settings;
  settings.platform = platform;
  settings.dataPath = (Folder() / "data").string();
  settings.streamingAssetsPath = (Folder() / "streaming").string();
  settings.persistentDataPath = (Folder() / "persistent").string();
  settings.temporaryCachePath = (Folder() / "cache").string();
  engine::Application::Configure(settings);
}

// Not through Make: the object's global would hide the class table "SDK".
orvessa::SDK* SdkFixture::MakeSdk(const std::string& name) {
  return engine::SceneObject::Create(name)->AddComponent<orvessa::SDK>();
}

orvessa::SDK* SdkFixture::StartOnAndroid() {
  SetPlatform(engine::PlatformKind::Android);
  orvessa::SDK* sdk = MakeSdk();
  Run("SDK.InitSdk()");
  EXPECT_FALSE(BridgeCalls().empty()) << "the start-up took the bridge";
  Bridge().ClearCalls();
  ForgetHeard();
  return sdk;
}

std::vector<std::string> SdkFixture::Heard() {
  std::vector<std::string> heard;
  const lua::LuaTable table = Global("heard").AsTable();
  for (int64_t i = 1, n = table.Length(); i <= n; ++i) heard.push_back(table.Get(i).AsString());
  return heard;
}

std::vector<std::string> SdkFixture::BridgeCalls() {
  std::vector<std::string> calls;
  for (const engine::AndroidCall& call : Bridge().Calls()) calls.push_back(Describe(call));
  return calls;
}

std::string SdkFixture::Describe(const engine::AndroidCall& call) {
  std::string text = call.method + "(";
  for (size_t i = 0; i < call.arguments.size(); ++i) {
    if (i > 0) text += ", ";
    const engine::AndroidArgument& argument = call.arguments[i];
    if (const auto* value = std::get_if<std::string>(&argument)) {
      text += "'" + *value + "'";
    } else if (const auto* number = std::get_if<int32_t>(&argument)) {
      text += std::to_string(*number);
    } else if (const auto* object =
                   std::get_if<std::shared_ptr<engine::AndroidJavaObject>>(&argument)) {
      text += *object ? "<" + (*object)->ClassName() + ">" : "null";
    } else {
      text += "null";
    }
  }
  return text + ")";
}

}  // namespace sdk_testing
