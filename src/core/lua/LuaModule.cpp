#include "core/lua/LuaModule.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/entry/AppEngine.h"
#include "core/entry/EngineConfigs.h"
#include "core/helper/Debuger.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/ScriptErrorReporting.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "core/lua/ScriptSource.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/SystemInfo.h"

namespace orvessa {
namespace {

constexpr const char* kLauncherScript = "Launcher";
constexpr const char* kFunctionsScript = "Common/Functions.lua";
// Byte 13 of a precompiled chunk's header holds the size_t width of the compiler's process.
constexpr size_t kSizeTWidthByte = 13;
// Precompiled-chunk warnings are logged while the shared counter is at most this.
constexpr int32_t kLastWarnedChunk = 3;

std::string ScriptFolder() {
  return EngineConfigs::GetConfig(engine_config_keys::LuaPath, true)
      .value_or(engine_config_keys::LuaPath.defaultValue);
}

std::string BundleExtension() {
  return EngineConfigs::GetConfig(engine_config_keys::AssetBundleExt);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The shared host; its state is the one the toolkit's script roads use.
std::shared_ptr<LuaModule>& InstanceStorage() {
  static std::shared_ptr<LuaModule> instance = [] {
    auto module = std::make_shared<LuaModule>();
    SetToolkitLuaState(&LuaStateOf(*module));
    return module;
  }();
  return instance;
}

// A chunk's results as the loader hands them back: the one result, nil for none, or a table
// holding them in order.
lua::Value ResultOf(lua::LuaState& state, std::vector<lua::Value> results) {
  if (results.empty()) return {};
  if (results.size() == 1) return std::move(results.front());
  lua::LuaTable list = state.NewTable();
  for (size_t i = 0; i < results.size(); ++i) list.Set(static_cast<int64_t>(i + 1), results[i]);
  return list;
}

}  // namespace

LuaModule::LuaModule() = default;

LuaModule::~LuaModule() {
  if (ToolkitLuaState() == &state_) SetToolkitLuaState(nullptr);
}

const std::shared_ptr<LuaModule>& LuaModule::Instance() {
  return InstanceStorage();
}

void LuaModule::SetInstance(std::shared_ptr<LuaModule> module) {
  if (!module) {
    engine::Debug::LogError("LuaModule.Instance cannot be set to null");
    return;
  }
  SetToolkitLuaState(&LuaStateOf(*module));
  InstanceStorage() = std::move(module);
}

// --- script paths ---

std::string LuaModule::FormatLuaModuleName(const std::string& path) {
  std::string name = path;
  if (EndsWith(name, ".lua")) name.erase(name.rfind('.'));
  std::replace(name.begin(), name.end(), '.', '/');
  return name;
}

std::string LuaModule::GetLuaFilebase(const std::string& path) {
  return path.rfind("Lua/", 0) == 0 ? path.substr(4) : path;
}

std::string LuaModule::GetScriptPath(const std::string& name) {
  const std::string folder = ScriptFolder();
  if (!Log::IsEditorHost()) return Format("{0}/{1}.lua", folder, name) + BundleExtension();
  // The editor host runs the development launcher and reads scripts without the extension.
  if (name == kLauncherScript) return Format("{0}/Test/{1}.lua", folder, name);
  return Format("{0}/{1}.lua", folder, name);
}

// --- loading and running ---

std::optional<Bytes> LuaModule::LoadScriptBytes(const std::string& scriptPath, const char* who) {
  ScriptSource* source = ScriptSource::For(who);
  if (!source) return std::nullopt;
  const std::shared_ptr<ScriptRead> loader = source->Read(scriptPath, false);
  const SharedBytes bytes = loader->Bytes();
  // Given back before the check, so a missing script leaves no loader behind.
  loader->Release();
  Debuger::Assert(!loader->IsError() && bytes != nullptr, "Something wrong or Not exist Lua: {0}",
                  scriptPath);
  return *bytes;
}

Bytes LuaModule::LoadTextFile(const std::string& moduleName) {
  return LoadScriptBytes(GetScriptPath(FormatLuaModuleName(moduleName)), "LuaModule.LoadTextFile")
      .value_or(Bytes());
}

lua::Value LuaModule::CallScript(const std::string& moduleName) {
  const std::string scriptPath = GetScriptPath(FormatLuaModuleName(moduleName));
  std::optional<Bytes> bytes = LoadScriptBytes(scriptPath, "LuaModule.CallScript");
  if (!bytes) return {};
  return ExecuteScript(std::move(*bytes), scriptPath);
}

engine::Routine LuaModule::CallScriptAsync(std::string moduleName, bool needImport,
                                           std::function<void(const lua::Value&)> update) {
  const std::string scriptPath = GetScriptPath(FormatLuaModuleName(moduleName));
  ScriptSource* source = ScriptSource::For("LuaModule.CallScriptAsync");
  if (!source) co_return;
  const std::shared_ptr<ScriptRead> loader = source->Read(scriptPath, true);
  // Each frame without the bytes, the caller's progress action hears that nothing is there yet.
  while (!loader->IsCompleted()) {
    if (update) update(lua::Value());
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  const SharedBytes bytes = loader->Bytes();
  loader->Release();
  Debuger::Assert(!loader->IsError() && bytes != nullptr, "Something wrong or Not exist Lua: {0}",
                  scriptPath);
  lua::Value result = ExecuteScript(*bytes, scriptPath);
  if (needImport && CacheMode) importCache_[moduleName] = std::move(result);
}

bool LuaModule::HasScript(const std::string& name) {
  ScriptSource* source = ScriptSource::For("LuaModule.HasScript");
  return source != nullptr && source->Exists(GetScriptPath(name));
}

LuaModule::ScriptCompression LuaModule::CompressMode() {
  if (!compress_) {
    const int setting = EngineConfigs::GetConfigInt(engine_config_keys::LuaCompress);
    const bool known = setting == static_cast<int>(ScriptCompression::Lzma) ||
                       setting == static_cast<int>(ScriptCompression::Zlib);
    compress_ = known ? static_cast<ScriptCompression>(setting) : ScriptCompression::None;
  }
  return *compress_;
}

SharedBytes LuaModule::Transform(Bytes bytes, const std::string& fileBase, uint32_t crc) {
  auto data = std::make_shared<const Bytes>(std::move(bytes));
  if (AppEngine::EncryptLauncher && !Log::IsEditorHost() && Helper::DecryptLuaCrc().contains(crc)) {
    // Deciphering errors are not a bad file: they go to the caller as they are.
    SharedBytes plain = Helper::TryR1Decrypt(data, -1);
    if (!plain) throw InvalidProgramException("Invaid Lua e1script file " + fileBase + "!");
    return plain;
  }
  try {
    switch (CompressMode()) {
      case ScriptCompression::Zlib:
        return Helper::TryZipDecompress(data, -1);
      case ScriptCompression::Lzma:
        if (ScriptSource* source = ScriptSource::For("LuaModule.ExecuteScript")) {
          return source->LzmaDecompress(data, -1);
        }
        return nullptr;
      case ScriptCompression::None:
        break;
    }
    return data;
  } catch (const std::exception& failure) {
    Helper::HandleScriptFileBad();
    engine::Debug::LogWarning(Format("Load lua file failed, {0}", failure.what()));
    return nullptr;
  }
}

void LuaModule::LogImport(const std::string& line) {
  // Until the scripts' printer is loaded, their log is not there to take the line.
  if (functionsLoaded_) {
    KEGUITools::LuaLog(line);
  } else {
    engine::Debug::Log(line);
  }
}

lua::Value LuaModule::Run(const Bytes& bytes, const std::string& fileBase) {
  const std::string chunkName = "@" + fileBase;
  if (!Matches(bytes, static_cast<int64_t>(bytes.size()))) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return ResultOf(state_, state_.DoString(text, chunkName));
  }
  const uint8_t target = IsLua64Bit() ? 8 : 4;
  const int sizeTWidth = bytes.size() > kSizeTWidthByte ? bytes[kSizeTWidthByte] : -1;
  if (AppDefine::DebugTick <= kLastWarnedChunk) {
    ++AppDefine::DebugTick;
    engine::Debug::LogWarning(Format("-- {0} precompiled chunk size_t : {1} while conver to {2} \n",
                                     fileBase, sizeTWidth, static_cast<int>(target)));
  }
  std::string chunk(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (sizeTWidth >= 0 && sizeTWidth != target) chunk[kSizeTWidthByte] = static_cast<char>(target);
  return ResultOf(state_, state_.DoBuffer(chunk, chunkName));
}

bool LuaModule::ExecuteScript(Bytes bytes, const std::string& scriptPath, lua::Value& result) {
  result = lua::Value();
  CompressMode();
  const std::string fileBase = GetLuaFilebase(scriptPath);
  // The editor host reads scripts without the extension; its check value is made over the
  // device's name so that the cipher list matches.
  const uint32_t crc =
      Helper::GetStrCrc(Log::IsEditorHost() ? fileBase + BundleExtension() : fileBase);
  const bool logsImports = AppDefine::LogHasLuaImport();
  if (AppEngine::EncryptLauncher && logsImports) {
    engine::Debug::Log(Format("Lua {0} crc:{1}\n", fileBase, crc));
  }

  const SharedBytes plain = Transform(std::move(bytes), fileBase, crc);
  if (!plain) return false;

  if (logsImports) {
    const bool precompiled = Matches(*plain, static_cast<int64_t>(plain->size()));
    LogImport(Format("Lua {0} match:{1} {2} crc:{3}\n", fileBase, precompiled,
                     Helper::GetStrMd5(fileBase), crc));
    if (fileBase == kFunctionsScript) functionsLoaded_ = true;
  }
  result = Run(*plain, fileBase);
  return true;
}

lua::Value LuaModule::ExecuteScript(Bytes bytes, const std::string& scriptPath) {
  lua::Value result;
  ExecuteScript(std::move(bytes), scriptPath, result);
  return result;
}

bool LuaModule::ExecuteCode(const std::string& source, const std::string& chunkName,
                            lua::Value& result) {
  result = ResultOf(state_, state_.DoString(source, chunkName));
  return true;
}

bool LuaModule::Matches(std::span<const uint8_t> bytes, int64_t length) {
  if (length < SignatureLength || bytes.size() < static_cast<size_t>(SignatureLength)) {
    return false;
  }
  return std::equal(LuaCompileSignature.begin(), LuaCompileSignature.end(), bytes.begin());
}

bool LuaModule::IsLua64Bit() {
  if (lua64Bit_ < 0) {
    const bool is64 = engine::SystemInfo::OperatingSystem() == "Windows 10  (10.0.0) 64bit" ||
                      KEGUITools::IsAndroid64bit();
    lua64Bit_ = is64 ? 1 : 0;
  }
  return lua64Bit_ == 1;
}

// --- import cache ---

lua::Value LuaModule::Import(const std::string& moduleName) {
  if (auto cached = importCache_.find(moduleName); cached != importCache_.end()) {
    return cached->second;
  }
  lua::Value result = CallScript(moduleName);
  if (CacheMode) importCache_[moduleName] = result;
  return result;
}

bool LuaModule::TryImport(const std::string& moduleName, lua::Value& result) {
  result = Import(moduleName);
  return true;
}

void LuaModule::ClearAllCache() {
  importCache_.clear();
}

bool LuaModule::ClearCache(const std::string& moduleName) {
  return importCache_.erase(moduleName) > 0;
}

// --- state life ---

void LuaModule::SetIsResetOnInit(bool reset) {
  isResetOnInit_ = reset;
  if (reset) isInited_ = false;
}

engine::Routine LuaModule::Init() {
  auto frame = engine::Yield::NextFrame();
  co_yield std::move(frame);
  if (isInited_) co_return;
  if (isResetOnInit_) {
    // Cached results and the scripts' printer belong to the state being replaced.
    importCache_.clear();
    functionsLoaded_ = false;
    // Refused (with a log line) while a call into the state runs; a later Init tries again.
    if (!state_.Reset()) co_return;
    isResetOnInit_ = false;
  }
  PrepareState();
  CallScript(InitEntryPoint);
  isInited_ = true;
}

void LuaModule::PrepareState() {
  if (preparedGeneration_ == state_.Generation()) return;
  preparedGeneration_ = state_.Generation();
  InstallScriptErrorReporting();
  ScriptBindingList::Shared().InstallInto(state_);
}

void LuaModule::Update() {
  // The binding layer keeps no per-frame work of its own yet: handles release their slots as
  // they go, so there is nothing to flush here.
}

void LuaModule::GC() {
  if (state_.IsOpen()) state_.FullGC();
}

int LuaModule::GetMemroy() const {
  return state_.IsOpen() ? static_cast<int>(state_.MemoryKB()) : -1;
}

}  // namespace orvessa
