#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "resources/obb/GooglePlayObbDownloader.h"

// The downloader bridge crosses to the scripts as an object they hold (the one the manager
// hands out).
template <>
struct lua::SharedClass<orvessa::GooglePlayObbDownloader> : std::true_type {};
