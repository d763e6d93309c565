#include "maker_document.h"

namespace crossword {

MakerDocument::MakerDocument() = default;

MakerDocument MakerDocument::FromFileText(std::string_view) { return MakerDocument(); }

void MakerDocument::SetTitle(std::u32string_view title) { form_.title = title; }
void MakerDocument::SetCredit(std::u32string_view credit) { form_.credit = credit; }
void MakerDocument::SetKeyword(std::u32string_view keyword) { form_.keyword = keyword; }
void MakerDocument::SetAnswer(int row, std::u32string_view answer) {
    if (row >= 1 && row <= RowCount) form_.rows[static_cast<std::size_t>(row - 1)].answer = answer;
}
void MakerDocument::SetClue(int row, std::u32string_view clue) {
    if (row >= 1 && row <= RowCount) form_.rows[static_cast<std::size_t>(row - 1)].clue = clue;
}
void MakerDocument::MarkKeyLetter(int row, int position) {
    if (row >= 1 && row <= RowCount) form_.rows[static_cast<std::size_t>(row - 1)].keyLetter = position;
}
void MakerDocument::ClearRow(int row) {
    if (row >= 1 && row <= RowCount) form_.rows[static_cast<std::size_t>(row - 1)] = MakerRow{};
}
void MakerDocument::MoveRow(int, int) {}
void MakerDocument::FixLetters(int) {}
bool MakerDocument::CanUndo() const { return false; }
bool MakerDocument::CanRedo() const { return false; }
void MakerDocument::Undo() {}
void MakerDocument::Redo() {}

const std::u32string& MakerDocument::Title() const { return form_.title; }
const std::u32string& MakerDocument::Credit() const { return form_.credit; }
const std::u32string& MakerDocument::Keyword() const { return form_.keyword; }
const MakerRow& MakerDocument::Row(int r) const {
    static const MakerRow none;
    if (r < 1 || r > RowCount) return none;
    return form_.rows[static_cast<std::size_t>(r - 1)];
}
char32_t MakerDocument::KeywordLetterFor(int) const { return 0; }

std::vector<MakerError> MakerDocument::Errors() const { return {}; }
bool MakerDocument::Playable() const { return Errors().empty(); }
std::string MakerDocument::FileText() const { return {}; }
PuzzleFile MakerDocument::Preview() const { return {}; }
std::optional<MakerField> MakerDocument::FieldOfLine(int) const { return std::nullopt; }

bool MakerDocument::Modified() const { return false; }
void MakerDocument::MarkSaved() {}

}  // namespace crossword
