#pragma once

#include <string_view>

namespace navigation {

// The search heuristic a host is set to. Stored only: every search here is Detour's own.
enum class Heuristic { None = 0, Manhattan = 1, DiagonalManhattan = 2, Euclidean = 3 };

// The heuristic of that exact name ("Euclidean", "Manhattan", "DiagonalManhattan", "None");
// any other text, whatever its case, is Euclidean.
Heuristic HeuristicFromName(std::string_view name);

}  // namespace navigation
