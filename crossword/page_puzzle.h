// The crossword as a web page carries it: its title, credit line and rows
// packed into one line of base64, scrambled with the page's own key so that
// the answers are not readable at a glance in the page's source. This is no
// secret: the page itself unscrambles it, and so can anyone who reads it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle.h"

namespace crossword {

// A crossword unpacked from a page: it owns its texts, puzzle() views into them.
class PagePuzzle {
public:
    PagePuzzle() { Bind(); }
    PagePuzzle(const PagePuzzle& other)
        : title_(other.title_),
          credit_(other.credit_),
          answers_(other.answers_),
          clues_(other.clues_),
          puzzle_(other.puzzle_) {
        Bind();
    }
    PagePuzzle& operator=(const PagePuzzle&) = delete;

    const Puzzle& puzzle() const { return puzzle_; }
    const std::u32string& Credit() const { return credit_; }

private:
    friend std::optional<PagePuzzle> UnpackPagePuzzle(std::string_view packed);
    void Bind();

    std::u32string title_;
    std::u32string credit_;
    std::array<std::u32string, RowCount> answers_;
    std::array<std::u32string, RowCount> clues_;
    Puzzle puzzle_;
};

// The puzzle and the credit line shown under its title, scrambled with the key.
std::string PackPagePuzzle(const Puzzle& puzzle, std::u32string_view credit, std::uint32_t key);

// Nothing when the text is not a packed crossword, or its crossword breaks a
// rule every crossword keeps (puzzle.h): a page altered by hand plays nothing.
std::optional<PagePuzzle> UnpackPagePuzzle(std::string_view packed);

}  // namespace crossword
