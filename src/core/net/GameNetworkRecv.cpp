#include <pthread.h>

#include <array>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"
#include "core/net/GameNetwork.h"
#include "core/net/MessageFrame.h"
#include "platform/engine/app/Debug.h"

// The receive thread: reads header and body of each message, decodes it and queues it.
// Whatever it reports goes onto MessageDisp's stacks (the main thread hands it on), except the
// dump of a body that does not inflate, which goes straight to the engine's error log.

namespace orvessa {
namespace {

constexpr const char* kRemoteClosed = "Remote Closed the connection";
constexpr const char* kZipDumpFile = "ZipRawContent.txt";

// The peer closed its side: handled as a failure of the loop.
class RemoteClosed : public std::runtime_error {
 public:
  RemoteClosed() : std::runtime_error(kRemoteClosed) {}
};

// The end of the stream during a close: the thread ends without a word.
struct QuietEnd {};

// A stop request of CloseConnect that found the thread outside a socket call.
struct StopRequested {};

// A compressed body that does not inflate: its bytes as hexadecimal text in a file that each
// such body replaces, and two error lines.
void ReportUninflatableBody(const MessageHead& head, const Bytes& raw, const std::string& error) {
  const std::filesystem::path path = std::filesystem::path(Helper::DumpFolder()) / kZipDumpFile;
  Helper::SaveText(path.string(), Helper::ToHexString(raw, 0, 16), false);
  const int length = static_cast<int>(raw.size());
  engine::Debug::LogError(
      Format("  _zip=1 id={0} bufLen:{1} readLen:{2}\n", head._id, length, length));
  engine::Debug::LogError(error);
}

}  // namespace

void GameNetwork::ThrowIfStopRequested() const {
  if (stopRequested_.load()) throw StopRequested{};
}

// Fills the buffer. `head` is set while a body is read (it names the message in the error).
void GameNetwork::ReceiveExactly(TcpSocket& socket, std::span<uint8_t> buffer,
                                 const MessageHead* head) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const size_t received = socket.Receive(buffer.subspan(filled));
    if (received == 0) {
      if (forceStop_.load()) throw QuietEnd{};
      EventEmit("EVT.Connection.Closed");
      if (head) {
        LogError(Format("Remote closed the connection id:{0}, len:{1}", head->_id, head->_len));
      }
      throw RemoteClosed();
    }
    filled += received;
  }
}

bool GameNetwork::QueueMessage(const MessageHead& head, Bytes body) {
  DecodedBody decoded = MessageFrame::DecodeBody(head, std::move(body), inflateLimit_);
  if (decoded.outcome == BodyOutcome::NoResult) {
    LogError(Format("Zip decompress failed,MSG:{0}", head._id));
  } else if (decoded.outcome == BodyOutcome::Failed) {
    ReportUninflatableBody(head, decoded.raw, decoded.error);
  }
  ThrowIfStopRequested();
  std::lock_guard lock(queueLock_);
  messages_.push_back({head, std::move(decoded.body)});
  return messages_.size() < maxQueuedMessages_;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the thread owns the socket while it runs.
void GameNetwork::RecvThread(std::shared_ptr<TcpSocket> socket) {
  pthread_setname_np(pthread_self(), "clientTcpThread");
  // One header buffer for the thread's whole life.
  std::array<uint8_t, PAK_RECV_HEADLEN + 1> header{};
  try {
    while (runing_.load()) {
      ReceiveExactly(*socket, std::span(header).first(PAK_RECV_HEADLEN), nullptr);
      const MessageHead head = MessageFrame::DecodeHead(header);
      if (!MessageFrame::IsValidId(head._id)) {
        // Out of step with the stream: nothing after this can be read as a frame, so the
        // connection is given up (closed and reported lost) rather than left open and silent.
        LogWarning("Socket stream might be wrong");
        LoseConnection(socket);
        return;
      }
      Bytes body(static_cast<size_t>(MessageFrame::BodyLength(head)));
      ReceiveExactly(*socket, body, &head);
      ThrowIfStopRequested();
      if (!QueueMessage(head, std::move(body))) {
        // Nobody takes the messages out (the component that pumps them may have disabled
        // itself): rather than let the queue grow without end, the connection is given up.
        // What was queued stays and is handed over before the loss is reported.
        LogWarning(Format("{0} received messages wait for the pump; closing the connection",
                          maxQueuedMessages_));
        LoseConnection(socket);
        return;
      }
    }
  } catch (const QuietEnd&) {
  } catch (const StopRequested&) {
    LogInfo("Abort thread.\n  the connection is closing");
  } catch (const SocketError& error) {
    if (forceStop_.exchange(false)) return;
    needReconnect_.store(true);
    if (error.IsDisconnect()) {
      LogInfo("Disconnect aborted");
      return;
    }
    LogInfo("Socket exception " + error.Name());
    CloseOwnSocket(socket);
  } catch (const std::exception& error) {
    if (forceStop_.exchange(false)) return;
    LogInfo(Format("Other exception {0}", error.what()));
    needReconnect_.store(true);
    CloseOwnSocket(socket);
  }
}

}  // namespace orvessa
