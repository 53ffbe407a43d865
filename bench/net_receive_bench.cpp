// Received game-server messages per second from frame bytes to the scripts, next to hand-written
// code doing the least the same work needs, measured interleaved in the same run.
//
//  - component: the connection's frame decoding (MessageFrame: header, body buffer, inflation),
//    then NetworkBehaviour::OnMessage, which calls the script behaviour's "OnMessageReceived"
//    with (id, body) through the binding layer;
//  - raw: the id read from the header by hand, zlib's uncompress into a reused buffer, and
//    lua_pcall of the same Lua function with a traceback handler under the state's lock.
//
// Both see the same compressed frames (bodies of the size given as the argument, shaped like
// small records so that they compress about as game messages do). Reported per benchmark:
// frames per second of each side and "ratio" = component throughput / raw throughput.

#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/entry/EngineConfigs.h"
#include "core/helper/ByteArray.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaModule.h"
#include "core/net/MessageFrame.h"
#include "core/net/NetworkBehaviour.h"
#include "core/net/NetworkSettings.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/lua/Lua.h"
#include "support/BenchFolders.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using orvessa::Bytes;

constexpr int kFrames = 64;  // distinct frames, sent round-robin
constexpr int kBatch = 256;  // frames per timed batch and side

constexpr const char* kReceiver = R"(
local t = {}
received, bytesSeen = 0, 0
function t.OnMessageReceived(id, bytes)
  received = received + 1
  bytesSeen = bytesSeen + #bytes
end
return t
)";

// A body of `size` bytes made of 16-byte records (ids counting up, a few flags, a short name),
// which deflate shrinks by about a third, as typical message bodies.
Bytes MakeBody(size_t size, uint32_t seed) {
  Bytes body(size);
  uint32_t state = seed * 2654435761u + 1;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    const size_t field = i % 16;
    if (field < 4) {
      body[i] = static_cast<uint8_t>((seed + i / 16) >> (8 * field));
    } else if (field < 8) {
      body[i] = static_cast<uint8_t>((state >> 16) & 0x07);
    } else {
      body[i] = static_cast<uint8_t>('a' + (state >> 24) % 26);
    }
  }
  return body;
}

Bytes MakeFrame(uint16_t id, const Bytes& body) {
  uLongf packedLength = compressBound(static_cast<uLong>(body.size()));
  Bytes packed(packedLength);
  compress2(packed.data(), &packedLength, body.data(), static_cast<uLong>(body.size()),
            Z_DEFAULT_COMPRESSION);
  packed.resize(packedLength);
  const size_t total = packed.size() + orvessa::MessageFrame::HeadLength;
  Bytes frame = {static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(total),
                 static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 1};
  frame.insert(frame.end(), packed.begin(), packed.end());
  return frame;
}

int RawTracebackHandler(lua_State* L) {
  luaL_traceback(L, L, lua_tostring(L, 1), 1);
  return 1;
}

// A player with the Lua host reading scripts from a temp folder, and a network component
// whose script behaviour has been bound by one tick.
class ReceiverScene {
 public:
  ReceiverScene() : folder_(bench_support::FreshRunFolder("netbench")) {
    bench_support::ConfigureApplicationFolders(folder_);
    // The configuration is read as an asset, which needs the player's object store.
    clock_ = std::make_shared<engine::ManualClockSource>();
    player_ = std::make_unique<engine::Player>(engine::PlayerOptions{clock_, 1.0 / 50.0});
    const fs::path resources = folder_ / "data" / "Resources";
    fs::create_directories(resources);
    std::ofstream(resources / "AppConfigs.txt", std::ios::binary)
        << "[Larkspan.Lua]\nLuaPath=Lua\n";
    engine::Resources::SetFolder(resources.string());
    orvessa::EngineConfigs::PreloadConfigs(true);
    const fs::path script = folder_ / "streaming" / "Lua" / "Bench" / "Receiver.lua.bytes";
    fs::create_directories(script.parent_path());
    std::ofstream(script, std::ios::binary) << kReceiver;

    engine::SceneObject* object = engine::SceneObject::Create("Network");
    network_ = object->AddComponent<orvessa::NetworkBehaviour>();
    behaviour_ = orvessa::LuaBehaviour::Create(object, "Bench/Receiver");
    clock_->AdvanceMonotonic(1.0 / 50.0);
    player_->Step();  // binds "OnMessageReceived"
  }

  ~ReceiverScene() {
    player_.reset();
    engine::Resources::SetFolder("");
    engine::Application::Reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  orvessa::NetworkBehaviour& Network() { return *network_; }
  lua::LuaFunction Handler() const { return behaviour_->GetFunction("OnMessageReceived"); }
  lua::LuaState& State() { return LuaStateOf(*orvessa::LuaModule::Instance()); }

 private:
  fs::path folder_;
  std::shared_ptr<engine::ManualClockSource> clock_;
  std::unique_ptr<engine::Player> player_;
  orvessa::NetworkBehaviour* network_ = nullptr;
  orvessa::LuaBehaviour* behaviour_ = nullptr;
};

void BM_NetReceive(benchmark::State& state) {
  const size_t bodySize = static_cast<size_t>(state.range(0));
  std::vector<Bytes> frames;
  frames.reserve(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    frames.push_back(MakeFrame(static_cast<uint16_t>(1000 + i), MakeBody(bodySize, i)));
  }

  ReceiverScene scene;
  lua::LuaState& lua = scene.State();
  lua_State* L = lua.Raw();
  std::recursive_mutex& lock = lua.Lock();
  scene.Handler().Push(L);
  const int handlerRef = luaL_ref(L, LUA_REGISTRYINDEX);
  const uint64_t inflateLimit =
      orvessa::MessageFrame::InflateLimit(orvessa::NetworkSettings::Current());

  auto component = [&](const Bytes& frame) {
    const std::span<const uint8_t> bytes(frame);
    const orvessa::MessageHead head =
        orvessa::MessageFrame::DecodeHead(bytes.first(orvessa::MessageFrame::HeadLength));
    const auto body =
        bytes.subspan(orvessa::MessageFrame::HeadLength, orvessa::MessageFrame::BodyLength(head));
    orvessa::DecodedBody decoded =
        orvessa::MessageFrame::DecodeBody(head, Bytes(body.begin(), body.end()), inflateLimit);
    scene.Network().OnMessage(head._id, decoded.body);
  };

  Bytes plain(bodySize);
  auto raw = [&](const Bytes& frame) {
    const int id = (frame[2] << 8) | frame[3];
    uLongf length = static_cast<uLongf>(plain.size());
    uncompress(plain.data(), &length, frame.data() + orvessa::MessageFrame::HeadLength,
               static_cast<uLong>(frame.size() - orvessa::MessageFrame::HeadLength));
    std::lock_guard<std::recursive_mutex> guard(lock);
    const int top = lua_gettop(L);
    lua_pushcfunction(L, RawTracebackHandler);
    lua_rawgeti(L, LUA_REGISTRYINDEX, handlerRef);
    lua_pushinteger(L, id);
    lua_pushlstring(L, reinterpret_cast<const char*>(plain.data()), length);
    lua_pcall(L, 2, LUA_MULTRET, top + 1);
    lua_settop(L, top);
  };

  double componentSeconds = 0.0;
  double rawSeconds = 0.0;
  double handled = 0.0;
  size_t next = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) raw(frames[(next + i) % kFrames]);
    const auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) component(frames[(next + i) % kFrames]);
    const auto t2 = Clock::now();
    next += kBatch;
    rawSeconds += std::chrono::duration<double>(t1 - t0).count();
    componentSeconds += std::chrono::duration<double>(t2 - t1).count();
    handled += kBatch;
  }
  luaL_unref(L, LUA_REGISTRYINDEX, handlerRef);

  // Both sides must have reached the script with every byte.
  const int64_t received = lua.GetGlobal("received").AsInteger();
  const int64_t bytesSeen = lua.GetGlobal("bytesSeen").AsInteger();
  if (received != static_cast<int64_t>(2 * handled) ||
      bytesSeen != static_cast<int64_t>(2 * handled * static_cast<double>(bodySize))) {
    state.SkipWithError("the script did not receive every message in full");
    return;
  }
  state.counters["frames_per_s_component"] = componentSeconds > 0 ? handled / componentSeconds : 0;
  state.counters["frames_per_s_raw"] = rawSeconds > 0 ? handled / rawSeconds : 0;
  state.counters["ratio"] = componentSeconds > 0 ? rawSeconds / componentSeconds : 0;
}
BENCHMARK(BM_NetReceive)->Arg(256)->Arg(2048)->Arg(16384)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
