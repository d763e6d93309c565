// Breaking a text into lines of a given width, measured by the caller.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

using MeasureWidth = std::function<double(std::u32string_view)>;

// The text broken at spaces into lines no wider than width, each a piece of
// the text without the spaces it was broken at. A word wider than a line is
// broken between letters, a line holding at least one letter.
std::vector<std::u32string> WrapText(std::u32string_view text, double width, const MeasureWidth& measure);

}  // namespace crossword
