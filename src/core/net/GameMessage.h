#pragma once

#include <cstdint>
#include <memory>

#include "core/Internal.h"
#include "core/helper/ByteArray.h"

namespace orvessa {

// A received message body. Null means "no body" (a body that could not be inflated); every
// message without body bytes shares the one empty array of GameNetwork::EmptyStream().
using MessageBody = std::shared_ptr<const Bytes>;

// The 5-byte header the server puts before every message. Scripts get it as the table
// {_id, _len, _zip}, and a message as {_head, _messageBody}.
struct ORVESSA_SCRIPT_TABLE MessageHead {
  int _id = -1;
  int _len = 0;      // total length: header + body
  uint8_t _zip = 0;  // 1: the body is a zlib stream
};

struct ORVESSA_SCRIPT_TABLE GameMessage {
  MessageHead _head;
  MessageBody _messageBody;  // null = absent
};

}  // namespace orvessa
