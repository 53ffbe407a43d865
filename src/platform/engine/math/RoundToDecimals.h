#pragma once

namespace engine {

// Rounds a float the way a decimal number made from it rounds: the float is first written with
// 7 significant digits (what a float reliably holds), and that decimal is then rounded to
// `decimals` places; halves go to the even neighbour at both steps. The result is the float
// nearest to the rounded decimal.
//
// The first step matters: 2.675f is stored as 2.67499995..., which rounds down to 2.67 at two
// places, but its 7-digit form 2.675000 is a tie and gives 2.68. Values authored by hand and
// stored as floats (grid cells, offsets) thus round as they were typed.
//
// Decimals below 0 count as 0. Zero, infinities and NaN come back unchanged; a value that
// rounds to zero keeps its sign.
float RoundToDecimals(float value, int decimals);

}  // namespace engine
