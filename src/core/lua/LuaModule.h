#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/Internal.h"
#include "core/entry/IModuleInitable.h"
#include "core/helper/ByteArray.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// An enciphered script that deciphered to nothing: the file is not a program.
class ORVESSA_INTERNAL InvalidProgramException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The Lua host: owns the one Lua state of the process and turns script names into running
// code. A script name becomes the path "<LuaPath>/<name>.lua<bundle extension>", its bytes are
// read hot-update copy first, undone from the configured compression (or deciphered when the
// script is one of the enciphered ones), recognised as source text or a precompiled chunk, and
// run. Results of imported scripts are cached by name. Main thread only.
class LuaModule : public IModuleInitable {
 public:
  // The header of a Lua 5.3 precompiled chunk: escape, "Lua", version 0x53, format 0.
  static constexpr std::array<uint8_t, 6> LuaCompileSignature = {0x1B, 0x4C, 0x75,
                                                                 0x61, 0x53, 0x00};
  static constexpr int SignatureLength = 6;

  // Name of the entry script that Init runs; the version files may change it.
  static inline std::string InitEntryPoint = "Init";
  // Off: imports are not cached and script behaviours re-run their script before every call
  // (a development switch).
  static inline bool CacheMode = true;

  LuaModule();
  ~LuaModule() override;
  LuaModule(const LuaModule&) = delete;
  LuaModule& operator=(const LuaModule&) = delete;

  // The one Lua host; the first access creates it together with its state, which becomes the
  // state of the toolkit's script roads (SetToolkitLuaState).
  static const std::shared_ptr<LuaModule>& Instance();
  // The scripts may put another host in its place; a null host is refused with a log line.
  static void SetInstance(std::shared_ptr<LuaModule> module);

  // The Lua state, for the engine side (scripts never hold a raw state, so it is no member).
  // The object stays the same for the life of the module; a reset reopens it in place, so
  // handles made before the reset are refused afterwards.
  friend lua::LuaState& LuaStateOf(LuaModule& module) { return module.state_; }

  // --- script paths ---

  // "UI.Login.lua" -> "UI/Login", "a.b.c" -> "a/b/c": a trailing ".lua" is cut at its last
  // ".", then every "." becomes "/".
  static std::string FormatLuaModuleName(const std::string& path);
  // The path without a leading "Lua/" (unchanged when it does not start with it).
  static std::string GetLuaFilebase(const std::string& path);
  // "<LuaPath>/<name>.lua" followed by the bundle extension; in the development-editor host no
  // extension, and "Launcher" is read from "<LuaPath>/Test/Launcher.lua".
  static std::string GetScriptPath(const std::string& name);

  // --- loading and running ---

  // Loads and runs the script `moduleName`; its result (not cached). A missing script fails
  // the assertion "Something wrong or Not exist Lua: <path>" (logged and raised); Lua errors
  // are raised as lua::LuaException. Without a script source: an error line, nothing run, nil.
  lua::Value CallScript(const std::string& moduleName);
  // The same over frames: the bytes arrive on a later frame and, while they are not there,
  // `update` is called with nil once a frame. With `needImport` and CacheMode on, the result
  // goes into the import cache. Without a script source: an error line and an empty routine.
  engine::Routine CallScriptAsync(std::string moduleName, bool needImport,
                                  std::function<void(const lua::Value&)> update = {});
  // The bytes CallScript would run, not run; empty without a script source (an error line).
  Bytes LoadTextFile(const std::string& moduleName);
  // Whether the application's own copy holds the script (the hot-update copy is not asked);
  // false without a script source (an error line).
  bool HasScript(const std::string& name);

  // Undoes compression or cipher and runs the bytes under the path's file base. False, with
  // `result` nil, when compressed bytes do not decode (the bad-file event and a warning) or
  // LZMA-packed bytes find no script source (an error line); deciphering and Lua errors are
  // raised.
  bool ExecuteScript(Bytes bytes, const std::string& scriptPath, lua::Value& result);
  lua::Value ExecuteScript(Bytes bytes, const std::string& scriptPath);
  // Runs Lua source text under `chunkName`; always true. Lua errors are raised.
  bool ExecuteCode(const std::string& source, const std::string& chunkName, lua::Value& result);

  // Whether the first six of `length` bytes are the precompiled-chunk signature.
  static bool Matches(std::span<const uint8_t> bytes, int64_t length);
  // Whether precompiled chunks are adapted to 8-byte size_t; worked out once.
  bool IsLua64Bit();

  // --- import cache ---

  // The cached result of `moduleName` (a cached nil counts), else CallScript's result, cached
  // when CacheMode is on. The key is the name exactly as passed.
  lua::Value Import(const std::string& moduleName);
  bool TryImport(const std::string& moduleName, lua::Value& result);
  void ClearAllCache();
  bool ClearCache(const std::string& moduleName);

  // --- state life ---

  // Yields once, then (unless the entry script already ran) reopens the state when a reset
  // was asked for, emptying the import cache whose results belong to the old state, and runs
  // InitEntryPoint. A missing entry script or a Lua error in it is raised to the stepper.
  engine::Routine Init() override;
  ORVESSA_PROPERTY double InitProgress() const override { return initProgress_; }
  ORVESSA_PROPERTY bool IsInited() const { return isInited_; }
  bool IsResetOnInit() const { return isResetOnInit_; }
  // True also clears IsInited, so the next Init runs the entry script on a fresh state.
  void SetIsResetOnInit(bool reset);

  // One tick of the state's per-frame housekeeping; the entry calls it from its late tick.
  void Update();
  // A full garbage collection.
  void GC();
  // Kilobytes in use by the state; -1 when there is no open state.
  int GetMemroy() const;

  // --- globals ---

  template <class T>
  void SetGloabl(const std::string& name, const T& value) {
    state_.SetGlobal(name, lua::Value(value));
  }
  // The global converted to T (bool, integral, floating, std::string, lua::LuaTable,
  // lua::LuaFunction or lua::Value); a missing or mismatched global gives T's empty value.
  template <class T>
  T GetGloabl(const std::string& name) {
    return Convert<T>(state_.GetGlobal(name));
  }
  // The converted global when it is not nil, else `fallback`.
  template <class T>
  T TryGetGloabl(const std::string& name, const T& fallback) {
    lua::Value value = state_.GetGlobal(name);
    return value.IsNil() ? fallback : Convert<T>(value);
  }

 private:
  template <class T>
  static T Convert(const lua::Value& value) {
    if constexpr (std::is_same_v<T, lua::Value>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool>) {
      return value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(value.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(value.AsNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value.AsString();
    } else if constexpr (std::is_same_v<T, lua::LuaTable>) {
      return value.AsTable();
    } else if constexpr (std::is_same_v<T, lua::LuaFunction>) {
      return value.AsFunction();
    } else {
      static_assert(sizeof(T) == 0, "GetGloabl: no conversion to this type");
    }
  }

  // Reads the script's bytes through the script source; asserts they were found. None when
  // no script source is installed (an error line names `who`).
  std::optional<Bytes> LoadScriptBytes(const std::string& scriptPath, const char* who);
  // Undoes cipher or compression; null when compressed bytes do not decode (reported).
  SharedBytes Transform(Bytes bytes, const std::string& fileBase, uint32_t crc);
  // Runs plain or precompiled bytes under the file base; the result as ExecuteScript gives it.
  lua::Value Run(const Bytes& bytes, const std::string& fileBase);
  // Sends one script-import log line to the scripts' printer once it is loaded.
  void LogImport(const std::string& line);
  // How shipped script files are packed, by the "LuaCompress" setting; each mode runs bytes
  // without its packed-data signature as they are.
  enum class ScriptCompression {
    None = 0,  // the files are plain script text or precompiled chunks
    Lzma = 1,  // packed by LzmaHelper
    Zlib = 2,  // packed as a zlib stream
  };
  // The setting, read once; a value outside the enumeration reads as None.
  ScriptCompression CompressMode();
  // Gives a state the program's classes and routes its script errors to the exception
  // handler, once per state (a reset makes a new one).
  void PrepareState();

  lua::LuaState state_;
  uint64_t preparedGeneration_ = 0;
  bool isResetOnInit_ = false;
  bool isInited_ = false;
  double initProgress_ = 0.0;
  std::map<std::string, lua::Value> importCache_;
  std::optional<ScriptCompression> compress_;
  bool functionsLoaded_ = false;
  int lua64Bit_ = -1;
};

}  // namespace orvessa
