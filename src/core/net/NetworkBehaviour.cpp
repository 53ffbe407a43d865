/*
 * Sends framed messages to the game server and hands received ones to functions of a Lua table.
 * The static entry points that need a connection act on the instance OnWake registered, and do
 * nothing or return false when there is none. OnTick drives the rest: it expires a slow connection
 * attempt, binds the Lua handlers, pumps the network and checks the receive deadline. A failed
 * address lookup is the exception to delivery by the pump, since Connect reports it directly.
 */
#include "core/net/NetworkBehaviour.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <exception>
#include <string_view>
#include <utility>

#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaBehaviour.h"
#include "core/net/MessageFrame.h"
#include "core/net/NetRecorder.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/Value.h"

namespace orvessa {
namespace {

// Null when recording is switched off, so callers test the pointer before reporting a message.
NetRecorder* Recorder() {
  return AppDefine::LogRecordNet ? NetRecorder::Instance() : nullptr;
}

}  // namespace

const engine::TypeInfo& NetworkBehaviour::StaticType() {
  // Built once, on first use; the lambda lets the owner messages be added before the type becomes
  // const.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("NetworkBehaviour", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<NetworkBehaviour>(); });
    AddLuaBehaviourOwnerMessages<NetworkBehaviour>(info);
    return info;
  }();
  return type;
}

// The connection object exists from construction on, so the entry points use network_ without a
// null test.
NetworkBehaviour::NetworkBehaviour() : network_(std::make_shared<GameNetwork>()) {}

NetworkBehaviour::~NetworkBehaviour() = default;

// --- script entry points ---

void NetworkBehaviour::ConnectLogicServer(const std::string& host, int port,
                                          const lua::LuaFunction& result,
                                          const lua::LuaFunction& lost) {
  NetworkBehaviour* live = instance_.Get();
  if (!live) return;
  if (live->network_->IsConnected()) live->network_->CloseConnect();
  // The connection delivers its result from its own pump, so it is alive when this runs.
  GameNetwork* network = live->network_.get();
  live->Connect(host, port, [network, result, lost](bool success) {
    if (success) {
      // Installed only on success, so a failed attempt reports through result alone and does not
      // install its lost handler.
      network->OnLostConnection = [lost](const std::string& text) {
        if (!lost.IsEmpty()) lost.Call1(lua::Value(text));
      };
      // Each new connection restarts the numbering: the first message sent on it carries sequence
      // 1.
      pakSendIndex_ = 0;
    }
    if (!result.IsEmpty()) result.Call1(lua::Value(success));
  });
}

void NetworkBehaviour::Send2LogicServer(int id, std::span<const uint8_t> body) {
  NetworkBehaviour* live = instance_.Get();
  if (!live) return;
  if (!live->network_->IsConnected()) {
    engine::Debug::LogWarning(Format("Send failed, connect server first. {0}\n", id));
    return;
  }
  // The total length is a 16-bit field: a longer body would wrap it and the server would read
  // the rest of the body as further frames.
  if (body.size() > static_cast<size_t>(Helper::MaxFrameBodyLength)) {
    // The limit is 65,535 - 10 = 65,525 body bytes, the 10 being the send header.
    engine::Debug::LogError(
        Format("Send2LogicServer: message {0} has a body of {1} bytes, a frame holds at most "
               "{2}; not sent\n",
               id, body.size(), Helper::MaxFrameBodyLength));
    return;
  }
  // Taken only after the checks above, so a refused message uses up no number and leaves no gap in
  // the sequence.
  const uint32_t sequence = pakSendIndex_ + 1;  // wraps at 32 bits
  const uint16_t messageId = static_cast<uint16_t>(id);
  // The check code covers the same sequence, id and body that go into the frame; changing one of
  // them after this point would make the code disagree with the frame.
  const uint16_t code = Helper::MakeCrcCode(sequence, messageId, body, -1);

  pakSendIndex_ = sequence;
  live->network_->Send(MessageFrame::EncodeSendFrame(sequence, code, messageId, body));
  if (NetRecorder* recorder = Recorder()) recorder->OnSend(id);
}

void NetworkBehaviour::Disconnect() {
  NetworkBehaviour* live = instance_.Get();
  if (live && live->network_->IsConnected()) live->network_->CloseConnect();
}

bool NetworkBehaviour::IsConnected() {
  const NetworkBehaviour* live = instance_.Get();
  return live && live->network_->IsConnected();
}

int NetworkBehaviour::NetStatu() {
  return engine::Application::InternetReachability();
}

// Arms a one-shot deadline on the realtime clock: 10 seconds asked for at time 50 expires at 60.
// OnTick disarms it at the first pump that hands over a message, so it has to be armed again for
// each wait.
void NetworkBehaviour::EnableDisconnectOnRecvTimeOut(float seconds) {
  NetworkBehaviour* live = instance_.Get();
  if (!live) return;
  IsRecvTimeOut = false;
  live->disconnectOnRecvTimeOut_ = engine::Time::RealtimeSinceStartup() + seconds;
}

// --- instance operations ---

void NetworkBehaviour::Connect(const std::string& host, int port,
                               const GameNetwork::ConnectResult& result) {
  // Only IPv4 is spoken to the game server, so only IPv4 addresses are asked for.
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  // The lookup blocks the calling thread until it is answered. The failure paths up to the connect
  // call invoke result before this method returns, so a script can get its false while still
  // inside ConnectLogicServer.
  const int failure = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (failure != 0) {
    engine::Debug::LogWarning(Format("GetHostEntry failed, {0}\n", gai_strerror(failure)));
    if (result) result(false);
    return;
  }
  // Frees the address list on every return path below.
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> list(found, freeaddrinfo);
  if (!found || !found->ai_addr || found->ai_family != AF_INET) {
    if (result) result(false);
    return;
  }
  char address[INET_ADDRSTRLEN] = {};
  const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  if (!inet_ntop(AF_INET, &ipv4->sin_addr, address, sizeof(address))) {
    if (result) result(false);
    return;
  }
  network_->Connect(address, port, result, AddressFamily::IPv4);
  // Set only once an attempt has started, for OnTick to compare with the same clock.
  connectingTickout_ = KEGUITools::NowTime() + ConnectTimeOut;
}

void NetworkBehaviour::DropLuaHandles() {
  luaFuncOnMapMessage_ = {};
  luaFuncOnMessageReceived_ = {};
}

void NetworkBehaviour::ClearLuaBehaviour() {
  LuaBehaviour* behaviour = luaBehaviour_.Get();
  if (!behaviour) return;
  // Saved before the behaviour is destroyed, because ReloadLuaBehaviour needs the path afterwards.
  // With nothing bound, the early return keeps the path remembered earlier.
  luaFilename_ = behaviour->LuaPath;
  // The function handles and the reference go before the behaviour does, so nothing here still
  // points into it during its destruction.
  DropLuaHandles();
  luaBehaviour_ = nullptr;
  engine::DestroyImmediate(behaviour);
  if (NetLog1 > 0) {
    engine::Debug::LogWarning(Format("-- NetworkBehaviour ClearLua {0}\n", luaFilename_));
  }
}

void NetworkBehaviour::ReloadLuaBehaviour() {
  ClearLuaBehaviour();
  if (luaFilename_.empty()) return;
  if (NetLog1 > 0) {
    engine::Debug::LogWarning(Format("-- NetworkBehaviour ReloadLua {0}\n", luaFilename_));
  }
  // The next tick binds the reloaded table's functions.
  LuaBehaviour* behaviour = GetSceneObject()->GetOrAddComponent<LuaBehaviour>();
  // The path has to be in place before Reload. luaBehaviour_ stays null here, which is what makes
  // OnTick bind again.
  behaviour->LuaPath = luaFilename_;
  behaviour->Reload();
}

void NetworkBehaviour::CallScript(const lua::LuaFunction& function, int id,
                                  const MessageBody& body) {
  // A null body is one that could not be decoded, and it is neither recorded nor delivered. A
  // message without body bytes carries the shared empty body instead, so it passes and the script
  // gets an empty string.
  if (!body) {
    Log::Error("Empty buffer in msg, id={0}\n", id);
    return;
  }
  // Recorded before the handler test, so messages that arrive while no script is bound still show
  // in the record.
  if (NetRecorder* recorder = Recorder()) recorder->OnRecv(id);
  if (function.IsEmpty()) return;
  // The explicit size keeps zero bytes inside the body from ending it early.
  const std::string_view bytes(reinterpret_cast<const char*>(body->data()), body->size());
  function.Call2(lua::Value(static_cast<int64_t>(id)), lua::Value(bytes));
}

void NetworkBehaviour::OnMessage(int id, const MessageBody& body) {
  CallScript(luaFuncOnMessageReceived_, id, body);
}

void NetworkBehaviour::OnMapMessage(int id, const MessageBody& body) {
  CallScript(luaFuncOnMapMessage_, id, body);
}

// --- life cycle ---

void NetworkBehaviour::OnWake() {
  if (instance_ && instance_.Get() != this) {
    engine::Debug::LogError("Instance NetworkBehaviour twice.");
  }
  // The newest instance takes over even after the error, so the static calls go to it from here
  // on.
  instance_ = this;
}

void NetworkBehaviour::BindLuaBehaviour() {
  // Unbound means no handles, also when the bound behaviour was destroyed by someone else.
  DropLuaHandles();
  LuaBehaviour* behaviour = GetSceneObject()->GetComponent<LuaBehaviour>();
  // A behaviour whose script has not produced a table yet is looked at again next tick.
  if (!behaviour || !behaviour->GetLuaTable().IsValid()) return;
  const lua::LuaTable& table = behaviour->GetLuaTable();
  // Set only once the table is valid; until then it stays null and OnTick keeps retrying.
  luaBehaviour_ = behaviour;
  luaFuncOnMapMessage_ = table.Get(FuncOnMapMessage).AsFunction();
  luaFuncOnMessageReceived_ = table.Get(FuncOnMessageReceived).AsFunction();
  // The callback reads the handle at each call, so dropping or rebinding the handles takes effect
  // without installing it again.
  network_->SetOnMessageCall([this](int id, const MessageBody& body) { OnMessage(id, body); });
}

void NetworkBehaviour::OnTick() {
  // A connectingTickout_ of 0 means no deadline is pending.
  if (network_->GetConnectState() == ConnectState::Connecting && connectingTickout_ >= 1 &&
      KEGUITools::NowTime() >= connectingTickout_) {
    if (NetLog1 > 0) engine::Debug::Log("_connectingTimeOut drop connect!\n");
    connectingTickout_ = 0;
    network_->DropConnect();  // the attempt then reports false through the pump
  }

  // Binding comes before the pump, so messages handed over in this tick already find their
  // handlers.
  if (!luaBehaviour_) BindLuaBehaviour();

  // A script may destroy this component from inside the pump; the connection stays alive
  // through these copies, and `self` tells whether this component still does.
  const std::shared_ptr<GameNetwork> network = network_;
  const engine::Ref<NetworkBehaviour> self(this);
  try {
    const int handed = network->UpdateMessage();
    // self is tested first because the pump may have destroyed this component, and its fields must
    // not be read then.
    if (self && disconnectOnRecvTimeOut_ > 0.0f) {
      if (handed >= 1) {
        disconnectOnRecvTimeOut_ = 0.0f;
      } else if (disconnectOnRecvTimeOut_ <= engine::Time::RealtimeSinceStartup()) {
        // Cleared before closing, so the timeout fires once. IsRecvTimeOut is raised before
        // CloseConnect, so code that runs during the close can already tell a timeout from another
        // loss.
        disconnectOnRecvTimeOut_ = 0.0f;
        IsRecvTimeOut = true;
        if (network->IsConnected()) network->CloseConnect();
      }
    }
  } catch (const lua::LuaException& error) {
    engine::Debug::LogError(error.what());
    if (self) SetEnabled(false);
  }

  // Runs after a script error too, and uses only the local copy because this component may be
  // gone.
  network->LogToConsole();
  network->HandleEvents();
}

void NetworkBehaviour::OnDestroy() {
  // Handles go first, so messages delivered while the connection closes no longer reach the script
  // functions.
  DropLuaHandles();
  luaBehaviour_ = nullptr;
  try {
    network_->Destroy();
  } catch (const std::exception& error) {
    // Closing may log through the scripts; the component goes away all the same.
    engine::Debug::LogError(
        Format("NetworkBehaviour: closing the connection failed: {0}", error.what()));
  }
  // Releases the script function held by the closure; another holder of the connection can then no
  // longer call it.
  network_->OnLostConnection = nullptr;
  // A newer instance may have taken over; destroying the older one must not unregister it.
  if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace orvessa
