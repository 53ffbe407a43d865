#include "core/net/NetRecorder.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

namespace {

namespace fs = std::filesystem;

constexpr const char* kThreadName = "Log Net Thread";

struct AppendResult {
  size_t written = 0;
  std::string failure;  // empty on success
};

std::string Describe(const std::string& path, int error) {
  return path + ": " + std::error_code(error, std::generic_category()).message();
}

// Appends `text` to the file, creating it when missing. Reports how many bytes reached the
// file, so a caller can keep exactly what did not.
AppendResult AppendText(const std::string& path, std::string_view text) {
  AppendResult result;
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    result.failure = Describe(path, errno);
    return result;
  }
  while (result.written < text.size()) {
    const ssize_t count = ::write(fd, text.data() + result.written, text.size() - result.written);
    if (count < 0) {
      if (errno == EINTR) continue;
      result.failure = Describe(path, errno);
      break;
    }
    result.written += static_cast<size_t>(count);
  }
  if (::close(fd) != 0 && result.failure.empty()) result.failure = Describe(path, errno);
  return result;
}

}  // namespace

// --- the writer ---

NetRecorder::Worker::Worker(NetRecorder* owner) : recoder(owner) {
  thread_ = std::thread([this] { Run(); });
}

NetRecorder::Worker::~Worker() {
  Terminate();
}

void NetRecorder::Worker::Execute() {
  waitFlag.Reset();
  runFlag.Set();
}

void NetRecorder::Worker::WaitOne() {
  waitFlag.WaitOne();
}

void NetRecorder::Worker::Terminate() {
  if (!thread_.joinable()) return;
  WaitOne();
  terminate = true;
  Execute();
  // The thread only waits for runFlag, which was just set, and for the queue lock, which the
  // main thread does not hold here: the join ends after the pass in progress, if any, and the
  // final one.
  thread_.join();
}

void NetRecorder::Worker::Run() {
  pthread_setname_np(pthread_self(), kThreadName);
  runFlag.WaitOne();
  for (;;) {
    const bool finalPass = terminate.load();
    const std::string failure = recoder->WritePass(finalPass);
    // Logged outside the queue lock and before the pass is reported done, so a caller that
    // waited for the pass finds the line already written.
    if (!failure.empty()) engine::Debug::LogError(failure + "\n");
    waitFlag.Set();
    if (finalPass) return;
    runFlag.WaitOne();
  }
}

// --- the recorder ---

const engine::TypeInfo& NetRecorder::StaticType() {
  static const engine::TypeInfo type("NetRecorder", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<NetRecorder>(); });
  return type;
}

NetRecorder* NetRecorder::EnsureUnder(engine::Transform* gameRoot) {
  if (!gameRoot || gameRoot->Find("NetRecorder")) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create("NetRecorder");
  object->GetTransform()->SetParent(gameRoot, false);
  return object->AddComponent<NetRecorder>();
}

NetRecorder::~NetRecorder() {
  // A recorder torn down without its destroy step still ends its thread before the fields
  // the thread uses go away.
  worker_.reset();
}

void NetRecorder::OnRecv(int id) {
  Report(id, "> ");
}

void NetRecorder::OnSend(int id) {
  Report(id, "< ");
}

void NetRecorder::SetPid(const std::string& pid) {
  std::lock_guard lock(msgQueueLock_);
  pid_ = pid;
}

void NetRecorder::Report(int id, std::string_view direction) {
  if (std::find(_ignoreMsg.begin(), _ignoreMsg.end(), id) != _ignoreMsg.end()) return;
  // Before the first tick there is no writer, so no pass to wait for.
  if (worker_ && !worker_->IsTerminating()) worker_->WaitOne();
  std::string text(direction);
  text += std::to_string(KEGUITools::GetServerTime());
  std::lock_guard lock(msgQueueLock_);
  msgQueue_.emplace_back(id, std::move(text));
}

void NetRecorder::OnEnable() {
  // Under the queue lock: a pass opened in this frame may still be writing the same file.
  std::lock_guard lock(msgQueueLock_);
  dbgLogName_ = (fs::path(engine::Application::PersistentDataPath()) / RecordFileName).string();
  std::error_code error;
  if (!fs::exists(dbgLogName_, error)) return;
  const AppendResult result = AppendText(dbgLogName_, LogTitle);
  if (!result.failure.empty()) engine::Debug::LogWarning(Format("{0}\n", result.failure));
}

void NetRecorder::OnStart() {
  try {
    worker_ = std::make_unique<Worker>(this);
  } catch (const std::exception& exception) {
    engine::Debug::LogError(
        Format("NetRecorder: cannot start \"{0}\": {1}\n", kThreadName, exception.what()));
  }
}

void NetRecorder::OnLateTick() {
  if (worker_) worker_->Execute();
}

void NetRecorder::OnDestroy() {
  if (worker_) {
    worker_->Terminate();
    worker_.reset();
    return;
  }
  // No writer ever ran (destroyed before its first tick, or no thread could be started):
  // the pending records are written here instead of being dropped.
  if (dbgLogName_.empty()) return;
  const std::string failure = WritePass(true);
  if (!failure.empty()) engine::Debug::LogError(Format("{0}\n", failure));
}

std::string NetRecorder::WritePass(bool finalPass) {
  std::lock_guard lock(msgQueueLock_);
  if (msgQueue_.empty() && !(finalPass && !sb_.empty())) return {};
  std::string failure;
  try {
    failure = SaveLogOutputFile();
  } catch (const std::exception& exception) {
    failure = exception.what();
  } catch (...) {
    failure = "unknown failure while writing " + dbgLogName_;
  }
  // A file that stays unwritable fails every frame: only the first failure of a streak is
  // worth a line. The streak ends with the first pass that writes.
  const bool startsStreak = !failure.empty() && !writesFailing_;
  writesFailing_ = !failure.empty();
  return startsStreak ? failure : std::string();
}

std::string NetRecorder::SaveLogOutputFile() {
  ++refcnt;
  // Text kept from failed passes goes out first: the records stay in order, and a pass that
  // can write again has room for its own records.
  std::string failure = sb_.empty() ? std::string() : WriteKeptText();
  TakeQueuedRecords();
  if (failure.empty() && !sb_.empty()) failure = WriteKeptText();
  return failure;
}

void NetRecorder::TakeQueuedRecords() {
  while (!msgQueue_.empty()) {
    const auto& [id, text] = msgQueue_.front();
    // The whole line first, so a failure to grow the buffer leaves the pair queued.
    std::string line = pid_;
    line += '\t';
    line += std::to_string(id);
    line += '\t';
    line += text;
    line += '\n';
    // sb_ only fills up with text kept from failed writes. Beyond the bound new records are
    // dropped; the older ones, already kept, are written once the file can be written again.
    if (sb_.size() + line.size() <= MaxKeptBytes) sb_ += line;
    msgQueue_.pop_front();
  }
}

std::string NetRecorder::WriteKeptText() {
  const AppendResult result = AppendText(dbgLogName_, sb_);
  sb_.erase(0, result.written);
  return result.failure;
}

}  // namespace orvessa
