/*
 * Matches names exactly against three heuristics; anything else, such as "manhattan" in lower
 * case, falls through to Euclidean.
 */
#include "platform/navigation/Heuristic.h"

namespace navigation {

Heuristic HeuristicFromName(std::string_view name) {
  if (name == "None") return Heuristic::None;
  if (name == "Manhattan") return Heuristic::Manhattan;
  if (name == "DiagonalManhattan") return Heuristic::DiagonalManhattan;
  return Heuristic::Euclidean;
}

}  // namespace navigation
