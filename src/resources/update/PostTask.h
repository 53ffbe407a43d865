#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include "core/Internal.h"

#include "core/helper/ByteArray.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/Lua.h"
#include "resources/update/Handler.h"
#include "resources/update/TaskBase.h"

namespace orvessa {

// A short request of the update scripts: a GET whose payload travels in the query as "?pb="
// (Base64 with '-' and '_' for '+' and '/') and whose reply is Base64 text wrapped in one
// character on each side (a quoted string). The decoded reply goes to the handler's
// HandleDirect; a failed request, or a reply that cannot be unwrapped and decoded, gives it
// null; so does a reply longer than the deployment's answer cap (answer_limits), refused as it
// arrives with a warning. The task reports nothing else: its code and its finished function
// stay untouched.
// Created by the scripts; held by shared pointers. Main thread only.
class PostTask : public TaskBase, public std::enable_shared_from_this<PostTask> {
 public:
  // `len` is the length the scripts give; the request never reads it.
  PostTask(std::string url, std::optional<Bytes> postData, int32_t len);

  // Never set: always the empty text.
  ORVESSA_PROPERTY const std::string& path() const override { return path_; }
  ORVESSA_PROPERTY int64_t len() const override { return len_; }
  int32_t finishedCode() const override { return finishedCode_; }
  void SetfinishedCode(int32_t code) override { finishedCode_ = code; }

  // Sends the request from a routine on the entry component; nothing for an empty address.
  // Any number of requests of one task may be in flight.
  void Start() override;
  // The reply chunks the task keeps: none, so always a new empty array.
  TaskData GetData() const override;
  // Progress is not reported: the function is ignored.
  void SetUpdateAction(lua::LuaFunction action) override;
  // Kept, never called: the request reports through its handler only.
  void SetFinishedAction(lua::LuaFunction action) override;

  // The handler told the reply (null: nobody).
  void SetCallback(std::shared_ptr<Handler> handler);

  // Whether the task has ended (for the download queue): its last request has been answered,
  // or a start without an address did nothing.
  friend bool HasEnded(const PostTask& task) { return task.ended_; }

 private:
  static engine::Routine Exchange(std::shared_ptr<PostTask> self);
  std::string Address() const;
  // The reply step: the handler gets the bytes, or null after a failure.
  void Reply(const TaskData& bytes);

  std::string url_;
  std::optional<Bytes> postData_;
  std::shared_ptr<Handler> handler_;
  lua::LuaFunction finishedAction_;
  std::string path_;
  int64_t len_ = 0;
  int32_t finishedCode_ = 0;
  int inFlight_ = 0;
  bool ended_ = false;
};

}  // namespace orvessa
