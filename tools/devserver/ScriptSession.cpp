/*
 * Plays the steps of one script in order against a numbered client connection and counts the
 * outcome in a SessionReport. Before a step other than an expect, Run checks that the connection
 * has not ended; it stops at the first step that returns false. However the steps end, it then
 * listens until the connection is over, so leftover frames are logged and counted too. A drop
 * moves connection_ on to the client's next connection, where the later steps play with the same
 * split size and report.
 */
#include "devserver/ScriptSession.h"

#include <cstdio>

#include "devserver/FrameLog.h"

namespace devserver {

namespace {

// The longest single wait while the session only listens; the loop waits again after it.
constexpr auto kListenSlice = std::chrono::minutes(10);

std::string At(const ScriptStep& step) {
  return "line " + std::to_string(step.line) + ": ";
}

// The buffer holds "0x", four digits and the closing zero, seven bytes in all; 26 gives "0x001a".
std::string Hex16(uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof(text), "0x%04x", value);
  return text;
}

// The state of one run. Server, log and options are held by reference, so the caller's objects
// must outlive it.
class Session {
 public:
  Session(DevServer& server, int connection, const std::function<void(const std::string&)>& log,
          const SessionOptions& options)
      : server_(server),
        firstConnection_(connection),
        connection_(connection),
        log_(log),
        options_(options) {}

  SessionReport Run(const Script& script) {
    log_("session " + std::to_string(connection_) + ": client connected");
    server_.SetReading(true);  // an earlier session may have stalled
    for (const ScriptStep& step : script.steps) {
      // An expect still takes the frames that arrived before the client left.
      if (step.kind != StepKind::Expect && server_.ConnectionEnded(connection_)) {
        log_(At(step) + "the connection ended before this step");
        break;
      }
      // False comes from a close, a drop after which no client came back, and an expect whose
      // connection ended. Any other mismatch is only counted, and the script goes on.
      if (!Play(step)) break;
    }
    // Frames no step expected are logged too, also those that came just before the end.
    ListenUntilEnd();
    // ServerProgram::Run goes by this number to tell which connections have had their session, so
    // it must be the last one taken over, not the first.
    report_.lastConnection = connection_;
    log_("session " + std::to_string(firstConnection_) +
         " ended: " + std::to_string(report_.framesReceived) + " frames received, " +
         std::to_string(report_.framesSent) + " sent, " + std::to_string(report_.mismatches) +
         " mismatches");
    return report_;
  }

 private:
  // Plays one step; false when the session is over.
  bool Play(const ScriptStep& step) {
    switch (step.kind) {
      case StepKind::Expect:
        return Expect(step);
      case StepKind::Send:
      case StepKind::SendZip: {
        const bool zip = step.kind == StepKind::SendZip;
        server_.SendRawOn(connection_, EncodeServerFrame(step.messageId, step.bytes, zip),
                          segmentSize_);
        log_(DescribeSentFrame(step.messageId, step.bytes, zip));
        ++report_.framesSent;
        return true;
      }
      case StepKind::SendHex:
        server_.SendRawOn(connection_, step.bytes, segmentSize_);
        log_(DescribeSentRaw(step.bytes));
        ++report_.framesSent;
        return true;
      case StepKind::Split:
        // Only remembered here; the sends pass it along, and it stays in force after a drop.
        segmentSize_ = step.number;
        return true;
      case StepKind::Wait:
        // Ends early when the connection goes; the next step then ends the session.
        server_.WaitForConnectionEnd(connection_, std::chrono::milliseconds(step.number));
        return true;
      case StepKind::Stall:
        server_.SetReading(false);
        log_(At(step) + "stalled: the client's frames are no longer read");
        return true;
      case StepKind::Close:
        server_.CloseConnection(connection_);
        log_(At(step) + "closed the connection");
        report_.closedByScript = true;
        // This ends the steps only: Run still logs the frames that came in before the close.
        return false;
      case StepKind::Drop:
        return Drop(step);
    }
    return true;
  }

  // Closes this connection and takes over the client's next one. The frames of the dropped
  // connection that no step took are still logged first.
  bool Drop(const ScriptStep& step) {
    server_.CloseConnection(connection_);
    log_(At(step) + "dropped the connection, waiting for the client to come back");
    // Must come before connection_ changes, because frames are asked for by connection number. The
    // time allowed for the client's return starts after it.
    ListenUntilEnd();
    if (!server_.WaitForClient(options_.expectTimeout)) {
      ++report_.mismatches;
      log_(At(step) + "mismatch: the client did not come back within " +
           std::to_string(options_.expectTimeout.count()) + " ms");
      return false;
    }
    connection_ = server_.CurrentConnection();
    ++report_.reconnects;
    log_("session goes on with connection " + std::to_string(connection_) + ": client reconnected");
    return true;
  }

  bool Expect(const ScriptStep& step) {
    const std::optional<ClientFrame> frame =
        server_.WaitForFrameOn(connection_, options_.expectTimeout);
    // No frame means one of two things. If the connection ended, the steps are over; if only the
    // time ran out, the next step is still played. Each counts as one mismatch.
    if (!frame) {
      ++report_.mismatches;
      if (server_.ConnectionEnded(connection_)) {
        log_(At(step) + "mismatch: expected id=" + std::to_string(step.messageId) +
             ", the connection ended first");
        return false;
      }
      log_(At(step) + "mismatch: expected id=" + std::to_string(step.messageId) +
           ", no frame within " + std::to_string(options_.expectTimeout.count()) + " ms");
      return true;
    }
    // Logged and counted before the comparison, so a frame with the wrong id shows up in the log
    // as well.
    Received(*frame);
    if (frame->messageId != step.messageId) {
      ++report_.mismatches;
      log_(At(step) + "mismatch: expected id=" + std::to_string(step.messageId) +
           ", got id=" + std::to_string(frame->messageId));
    }
    // Tested apart from the id, so a frame that is wrong in both adds two mismatches.
    if (!frame->checkCodeValid) {
      ++report_.mismatches;
      log_(At(step) + "mismatch: bad check code " + Hex16(frame->checkCode) + " for seq=" +
           std::to_string(frame->sequence) + " id=" + std::to_string(frame->messageId));
    }
    return true;
  }

  // Asks for a frame first and tests for the end only when none came, so frames that arrived
  // before the end are still taken. When just the slice ran out, the connection has not ended and
  // the loop waits again.
  void ListenUntilEnd() {
    while (true) {
      if (std::optional<ClientFrame> frame = server_.WaitForFrameOn(connection_, kListenSlice)) {
        Received(*frame);
      } else if (server_.ConnectionEnded(connection_)) {
        return;
      }
    }
  }

  void Received(const ClientFrame& frame) {
    log_(DescribeClientFrame(frame));
    ++report_.framesReceived;
  }

  DevServer& server_;
  // Names the session in its closing log line, also after connection_ has moved on.
  const int firstConnection_;
  int connection_;  // moves on to the client's next connection after a drop
  const std::function<void(const std::string&)>& log_;
  const SessionOptions& options_;
  size_t segmentSize_ = 0;
  SessionReport report_;
};

}  // namespace

// The session object lives for this call only, so each run starts with an empty report and with
// sends going out whole.
SessionReport RunSession(DevServer& server, const Script& script, int connection,
                         const std::function<void(const std::string&)>& log,
                         const SessionOptions& options) {
  return Session(server, connection, log, options).Run(script);
}

}  // namespace devserver
