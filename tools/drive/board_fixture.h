#pragma once
// Fixture boards for play scripts: a few rows drawn as in a level drawing, laid over the rows of the running board so
// that a script meets exactly the pieces it tests instead of whatever the level happened to draw.

#include <string>
#include <vector>

/// Lays the drawn rows over the board from `firstRow` on (the last line is that row, as in a level drawing; a word
/// "R=x...x..." makes R a rhythm trap with that pattern, 'x' up and '.' down, beat 0 first), clears
/// any kill on those cells and has the board view build its rows again from the player's row. Throws
/// std::runtime_error when there is no board, a line is not as wide as the board, a row is not generated yet or the
/// drawing does not read.
void LayRows(int firstRow, const std::vector<std::string>& lines);
