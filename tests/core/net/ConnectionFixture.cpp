#include "ConnectionFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace connection_testing {

namespace {

constexpr const char* kRecorders = R"(
events, printed = {}, {}
Events = { Emit = function(self, name) events[#events + 1] = name end }
function printd(text) printed[#printed + 1] = text end
)";

}  // namespace

ConnectionFixture::ConnectionFixture() : server_(devserver::ServerSettings{"salt-a", "salt-b", 0}) {
  Run(kRecorders);
  port_ = server_.Start();
  network_.SetOnMessageCall([this](int id, const orvessa::MessageBody& body) {
    received_.push_back({id, body});
  });
  network_.OnLostConnection = [this](const std::string& text) { losts_.push_back(text); };
}

ConnectionFixture::~ConnectionFixture() {
  network_.Destroy();
}

int ConnectionFixture::Pump(double seconds) {
  Clock().AdvanceMonotonic(seconds);
  const int count = network_.UpdateMessage();
  network_.LogToConsole();
  network_.HandleEvents();
  return count;
}

bool ConnectionFixture::PumpUntil(const std::function<bool()>& done, int maxPumps) {
  for (int i = 0; i < maxPumps; ++i) {
    if (done()) return true;
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

bool ConnectionFixture::WaitUntil(const std::function<bool()>& done, int maxWaits) {
  for (int i = 0; i < maxWaits; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

orvessa::GameNetwork::ConnectResult ConnectionFixture::RecordResult() {
  return [this](bool success) { results_.push_back(success); };
}

void ConnectionFixture::ConnectToServer() {
  ASSERT_NE(port_, 0) << "the development server did not start";
  const size_t before = results_.size();
  network_.Connect("127.0.0.1", port_, RecordResult());
  ASSERT_TRUE(PumpUntil([&] { return results_.size() > before; })) << "no connect result";
  ASSERT_TRUE(results_.back()) << "the connect failed";
  ASSERT_TRUE(server_.WaitForClient(std::chrono::seconds(5)));
}

std::vector<std::string> ConnectionFixture::Events() {
  std::vector<std::string> names;
  const lua::LuaTable events = Global("events").AsTable();
  for (int i = 1; i <= static_cast<int>(events.Length()); ++i) {
    names.push_back(events.Get(static_cast<int64_t>(i)).AsString());
  }
  return names;
}

int ConnectionFixture::CountEvent(const std::string& name) {
  int count = 0;
  for (const std::string& event : Events()) count += event == name ? 1 : 0;
  return count;
}

std::vector<uint8_t> RawFrame(uint16_t totalLength, uint16_t messageId, uint8_t zip,
                              const std::vector<uint8_t>& body) {
  std::vector<uint8_t> frame;
  frame.reserve(5 + body.size());
  frame.push_back(static_cast<uint8_t>(totalLength >> 8));
  frame.push_back(static_cast<uint8_t>(totalLength));
  frame.push_back(static_cast<uint8_t>(messageId >> 8));
  frame.push_back(static_cast<uint8_t>(messageId));
  frame.push_back(zip);
  for (const uint8_t byte : body) frame.push_back(byte);
  return frame;
}

std::vector<uint8_t> Text(const std::string& text) {
  return {text.begin(), text.end()};
}

std::string TextOf(const orvessa::MessageBody& body) {
  if (!body) return "<no body>";
  return {body->begin(), body->end()};
}

int ClosedPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  EXPECT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  EXPECT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
  ::close(probe);  // bound but never listening: connects to it are refused
  return ntohs(address.sin_port);
}

}  // namespace connection_testing
