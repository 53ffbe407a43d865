// A received game-server byte stream on arbitrary bytes, read the way the receive thread reads
// it: header after header, each body decoded by its zip flag. Every outcome keeps its promise:
// empty bodies share one array, plain bodies are the received bytes, inflated bodies stay
// within the limit, and a body that does not inflate comes back as received, without body.
#include <cstdint>
#include <span>

#include "FuzzCodecs.h"
#include "FuzzSupport.h"
#include "core/net/MessageFrame.h"

namespace {

constexpr uint64_t kLimit = uint64_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  fuzz_support::LimitDecodedBytes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orvessa::BodyOutcome;
  using orvessa::MessageFrame;
  std::span<const uint8_t> stream(data, size);
  (void)MessageFrame::IsSendableFrame(stream);
  while (stream.size() >= static_cast<size_t>(MessageFrame::HeadLength)) {
    const orvessa::MessageHead head = MessageFrame::DecodeHead(stream);
    fuzz_support::Require(head._len >= 0 && head._len <= 65535, "the length is 16 bits");
    stream = stream.subspan(MessageFrame::HeadLength);
    if (!MessageFrame::IsValidId(head._id)) break;  // the receive loop ends here
    const auto length = static_cast<size_t>(MessageFrame::BodyLength(head));
    if (length > stream.size()) break;  // the peer would have closed mid-body
    const orvessa::Bytes received(stream.begin(), stream.begin() + length);
    stream = stream.subspan(length);

    const orvessa::DecodedBody decoded = MessageFrame::DecodeBody(head, received, kLimit);
    switch (decoded.outcome) {
      case BodyOutcome::Empty:
        fuzz_support::Require(received.empty() && decoded.body == MessageFrame::EmptyBody(),
                              "an empty body is the shared empty array");
        break;
      case BodyOutcome::Plain:
        fuzz_support::Require(head._zip != 1 && decoded.body && *decoded.body == received,
                              "a plain body is the received bytes");
        break;
      case BodyOutcome::Inflated:
        fuzz_support::Require(head._zip == 1 && decoded.body && !decoded.body->empty() &&
                                  decoded.body->size() <= kLimit,
                              "an inflated body is within the limit");
        break;
      case BodyOutcome::NoResult:
        fuzz_support::Require(head._zip == 1 && !decoded.body, "no result leaves no body");
        break;
      case BodyOutcome::Failed:
        fuzz_support::Require(
            head._zip == 1 && !decoded.body && decoded.raw == received && !decoded.error.empty(),
            "a damaged body comes back as received, with the reason");
        break;
    }
  }
  return 0;
}
