/*
 * Runs a scriptable HTTP server on the loopback interface for client tests, and reserves a port on
 * which nothing listens. Requests are recorded first and then answered by a fixed route or by what
 * the test set up for the path. Handlers run on the server's threads, so the records, the tables
 * and the release flag are shared with the test under one mutex. Shutting down needs an order:
 * held requests are released, the loop is stopped, then the thread is joined.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include <httplib.h>

namespace testing_support {

namespace {

std::string LocalUrl(int port, const std::string& pathAndQuery) {
  return "http://127.0.0.1:" + std::to_string(port) + pathAndQuery;
}

}  // namespace

HttpTestServer::HttpTestServer() : server_(std::make_unique<httplib::Server>()) {
  httplib::Server& server = *server_;
  server.set_keep_alive_max_count(1);

  auto record = [this](const httplib::Request& request) {
    Record({request.method, request.target, request.path, request.body,
            request.get_header_value("Content-Type")});
  };
  auto bytes = [record](const httplib::Request& request, httplib::Response& response) {
    // Recording comes before answering in each handler, so a test can already see a request that
    // is still held or about to be dropped.
    record(request);
    response.set_content(BinaryBody(), "application/octet-stream");
  };
  auto status = [record](const httplib::Request& request, httplib::Response& response) {
    record(request);
    // The route's pattern lets only digits through to this conversion; /status/503 answers with
    // status 503.
    response.status = std::stoi(request.matches[1].str());
    response.set_content("status " + request.matches[1].str(), "text/plain");
  };
  auto hold = [this, record](const httplib::Request& request, httplib::Response& response) {
    record(request);
    // Blocks the server thread that handles this request until Release is called.
    WaitForRelease();
    response.set_content("released", "text/plain");
  };
  auto drop = [record](const httplib::Request& request, httplib::Response& response) {
    record(request);
    // The headers promise 64 bytes; the provider gives up at once and the server closes.
    response.set_content_provider(64, "text/plain",
                                  [](size_t, size_t, httplib::DataSink&) { return false; });
  };
  auto ok = [this, record](const httplib::Request& request, httplib::Response& response) {
    // Record locks mutex_ itself and has let go of it by the time this handler takes the lock.
    record(request);
    std::lock_guard lock(mutex_);
    // Shaped paths are looked up first, so for them neither a body given to Serve nor a count
    // given to FailNext has any effect.
    if (const auto shaped = shaped_.find(request.path); shaped != shaped_.end()) {
      // The providers run after the handler has returned and the lock is gone. Their copy shares
      // ownership of the body, which therefore outlives a replacement of the entry.
      const Shaped shape = shaped->second;
      // Cut off: the body, then the connection closes before the announced length is reached.
      auto cut = [shape](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset >= shape.body->size()) return false;
        sink.write(shape.body->data() + offset, shape.body->size() - offset);
        return true;
      };
      // Slow: one piece per call, with a pause before each but the first.
      auto slow = [shape](size_t offset, size_t, httplib::DataSink& sink) {
        // With 10 bytes in pieces of 4, the calls come at offsets 0, 4 and 8 and send 4, 4 and 2
        // bytes, with two pauses.
        if (offset > 0) std::this_thread::sleep_for(shape.pause);
        sink.write(shape.body->data() + offset,
                   std::min(shape.pieceBytes, shape.body->size() - offset));
        return true;
      };
      // A positive announced length selects the cut. With 40 bytes of body and 100 announced, the
      // first call sends all 40 and the second, at offset 40, gives up.
      if (shape.announced > 0) {
        response.set_content_provider(shape.announced, "application/octet-stream", cut);
      } else {
        response.set_content_provider(shape.body->size(), "application/octet-stream", slow);
      }
      return;
    }
    const auto served = served_.find(request.path);
    // Failures are consulted only for a served path; one that is not served answers "ok" and
    // leaves its count untouched.
    if (served == served_.end()) {
      response.set_content("ok", "text/plain");
    } else if (int& failures = failures_[request.path]; failures > 0) {
      // After FailNext with 2, two requests get status 500 and the third gets the body.
      --failures;
      response.status = 500;
      response.set_content("failed on purpose", "text/plain");
    } else {
      response.set_content(served->second, "application/octet-stream");
    }
  };
  auto route = [&server](const std::string& pattern, const httplib::Server::Handler& handler) {
    server.Get(pattern, handler);
    server.Post(pattern, handler);
  };
  // Patterns are tried in the order they were registered, so the catch-all has to come last or it
  // would take the requests of the other routes.
  route("/bytes", bytes);
  route(R"(/status/(\d+))", status);
  route("/hold", hold);
  route("/drop", drop);
  route(".*", ok);

  port_ = server.bind_to_any_port("127.0.0.1");
  // Thrown before the thread exists, so no running thread is left behind.
  if (port_ <= 0) throw std::runtime_error("the test HTTP server could not bind 127.0.0.1");
  thread_ = std::thread([this, &server] {
    server.listen_after_bind();
    // Lets the constructor's wait end even if listening returns before the server was seen
    // running.
    listenEnded_ = true;
  });
  // Connections wait in the bound socket's backlog meanwhile; waiting here makes sure that
  // stop() finds the server running and ends its loop.
  while (!server.is_running() && !listenEnded_)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() {
  // Must come first: a handler still waiting in /hold would keep the server's loop from finishing,
  // and join() would wait forever.
  Release();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string HttpTestServer::Url(const std::string& pathAndQuery) const {
  return LocalUrl(port_, pathAndQuery);
}

std::vector<HttpTestServer::Received> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so the caller can read it while further requests arrive.
  return requests_;
}

size_t HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void HttpTestServer::Release() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a waiter cannot miss it between testing the flag and going to sleep.
    // Nothing here resets it: later requests to /hold are answered at once.
    open_ = true;
  }
  released_.notify_all();
}

void HttpTestServer::Serve(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  served_[path] = std::move(body);
}

void HttpTestServer::FailNext(const std::string& path, int times) {
  std::lock_guard lock(mutex_);
  failures_[path] = times;
}

void HttpTestServer::ServeSlowly(const std::string& path, std::string body, size_t pieceBytes,
                                 std::chrono::milliseconds pause) {
  std::lock_guard lock(mutex_);
  // A piece is at least 1 byte, since empty pieces would never advance the offset. The final 0
  // announces no length and so selects the slow provider.
  shaped_[path] = {std::make_shared<const std::string>(std::move(body)),
                   std::max<size_t>(1, pieceBytes), pause, 0};
}

void HttpTestServer::ServeCut(const std::string& path, std::string body, size_t announced) {
  std::lock_guard lock(mutex_);
  shaped_[path] = {std::make_shared<const std::string>(std::move(body)), 0, {}, announced};
}

std::string HttpTestServer::BinaryBody() {
  // The explicit length keeps the zero bytes, including the last one; without it the string would
  // end after "bin".
  return std::string("bin\0\x01\xff\x7f end\0", 12);
}

void HttpTestServer::Record(Received received) {
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(received));
}

void HttpTestServer::WaitForRelease() {
  std::unique_lock lock(mutex_);
  // The wait gives up the mutex while sleeping, so other requests can still be recorded. The
  // predicate covers spurious wake-ups and a Release that came earlier.
  released_.wait(lock, [this] { return open_; });
}

RefusingPort::RefusingPort() {
  // The socket is bound but never listens, so connections to it are refused, and holding it open
  // keeps the port from being given to another program.
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port 0 lets the system choose a free port; getsockname then reads back which one it was.
  address.sin_port = 0;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when a constructor throws, so the socket is closed here.
    if (socket_ >= 0) ::close(socket_);
    throw std::runtime_error("no port could be reserved on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
  if (socket_ >= 0) ::close(socket_);
}

std::string RefusingPort::Url(const std::string& pathAndQuery) const {
  return LocalUrl(port_, pathAndQuery);
}

}  // namespace testing_support
