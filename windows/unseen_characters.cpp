#include "unseen_characters.h"

#include <QChar>
#include <QRawFont>

#include <algorithm>
#include <set>

#include "text_fit.h"
#include "visible_text.h"

namespace crossword {

namespace {

bool NeedsGlyph(char32_t c) {
    if (QChar::isSpace(c)) return false;
    return !IsInvisible(c) || QChar::category(c) == QChar::Other_PrivateUse;
}

}  // namespace

std::string UnseenCharacterMessage(char32_t c) {
    return "символ " + CodeOf(c) + " не виден в шрифтах программы";
}

std::vector<std::string> UnseenCharacterWarnings(const QFont& font, std::u32string_view text) {
    std::vector<std::string> warnings;
    // A text with nothing to draw needs no font (the maker's empty fields).
    if (std::none_of(text.begin(), text.end(), NeedsGlyph)) return warnings;
    // The face the font resolves to, without the fonts merged in for what it lacks.
    const QRawFont own = QRawFont::fromFont(font);
    if (!own.isValid()) return warnings;  // no font at all: nothing to tell apart
    std::set<char32_t> named;
    for (const char32_t c : text)
        if (NeedsGlyph(c) && !own.supportsCharacter(static_cast<uint>(c)) && named.insert(c).second)
            warnings.push_back(UnseenCharacterMessage(c));
    return warnings;
}

std::vector<FileError> UnseenCharacters(const PuzzleFile& file) {
    std::vector<FileError> warnings;
    const auto check = [&warnings](int line, const QFont& font, std::u32string_view text) {
        for (std::string& message : UnseenCharacterWarnings(font, text))
            warnings.push_back({line, FileErrorKind::UnseenCharacter, std::move(message)});
    };
    const Puzzle& puzzle = file.puzzle();
    check(file.TitleLine(), TitleFont(), puzzle.Title);
    if (file.Credit()) check(file.CreditLine(), CreditFont(), *file.Credit());
    for (int r = 1; r <= RowCount; ++r)
        if (puzzle.used(r)) check(file.RowLine(r), ClueLineFont(), puzzle.row(r).Clue);
    return warnings;
}

}  // namespace crossword
