#pragma once

// The frame prefixes Helper::Tick and Helper::Tick1 are members of Helper.
#include "core/helper/Helper.h"
