#include "maker_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "maker_keyword.h"
#include "maker_messages.h"
#include "russian_plural.h"
#include "topic_fill.h"
#include "untypable.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

using Kind = MakerField::Kind;

// The reader's errors of one line of the file, read on its own.
std::vector<FileError> OwnErrors(const ComposedLine& line) {
    std::string text;
    int at = 2;
    switch (line.kind) {
        case MakerLine::Kind::Title:
            text = line.content + "\n1. [к]от | к\n", at = 1;
            break;
        case MakerLine::Kind::Credit:
            text = "title: т\n" + line.content + "\n1. [к]от | к\n";
            break;
        case MakerLine::Kind::Row:
            text = "title: т\n" + line.content + "\n";
            break;
        default:
            return {};
    }
    std::vector<FileError> errors;
    const auto parse = ParsePuzzleFile(text);
    for (const FileError& e : parse.Errors.Kept())
        if (e.Line == at) errors.push_back(e);
    return errors;
}

std::string Letter(char32_t c) { return Quoted(std::u32string(1, c)); }

// A row whose answer lacks the keyword letter it must hold.
bool LacksLetter(const MakerRow& row, char32_t letter) {
    return letter != 0 && !Trim(row.answer).empty() && FindLetter(row.answer, letter) == 0;
}

// The maker's own mistakes: the keyword typed and the rows it gives letters to.
void CheckKeyword(const MakerForm& form, std::vector<MakerError>& errors) {
    const std::u32string_view keyword = KeywordLetters(form);
    if (keyword.empty()) return;
    if (const std::string untypable = LocateUntypable(keyword); !untypable.empty())
        errors.push_back({{Kind::Keyword},
                          Sentence("в ключевом слове " + Quoted(keyword) + " " + untypable +
                                   "; в клетки вводятся только строчные русские буквы а..я")});
    if (keyword.size() > RowCount)
        errors.push_back(
            {{Kind::Keyword},
             Sentence("в ключевом слове " + RussianPlural(keyword.size(), "буква", "буквы", "букв") +
                      ", а строк в кроссворде " + std::to_string(RowCount))});
    const auto letters = AlignKeyword(form);
    for (int r = 1; r <= RowCount; ++r) {
        const MakerRow& row = form.row(r);
        const char32_t letter = letters[static_cast<std::size_t>(r - 1)];
        const MakerField answer{Kind::Answer, r};
        if (letter != 0 && row.empty())
            errors.push_back({answer, "Нужен ответ с буквой " + Letter(letter) + " ключевого слова.", true});
        else if (WaitsForWord(row, letter))
            errors.push_back({answer, "Нужно слово с буквой " + Letter(letter) +
                                          ": впишите его с описанием или добавьте в слова темы и нажмите "
                                          "«Подобрать»."});
        else if (LacksLetter(row, letter))
            errors.push_back({answer, "В ответе нет буквы " + Letter(letter) + " ключевого слова."});
        else if (letter == 0 && !row.empty())
            errors.push_back({answer, "Для этой строки нет буквы в ключевом слове " + Quoted(keyword) + "."});
    }
}

// The errors of the field lines, each read on its own.
void CheckLines(const MakerForm& form, const std::vector<ComposedLine>& lines,
                std::vector<MakerError>& errors) {
    const auto letters = AlignKeyword(form);
    for (const ComposedLine& line : lines) {
        const auto field = FieldOf(line);
        if (!field) continue;
        for (FileError& e : OwnErrors(line)) {
            // The maker's own error says which letter the answer lacks.
            if (e.Kind == FileErrorKind::NoKeyLetter && line.kind == MakerLine::Kind::Row &&
                LacksLetter(form.row(line.row), letters[static_cast<std::size_t>(line.row - 1)]))
                continue;
            // A row that waits for a word lacks its clue with it: the maker's own error says so.
            if (e.Kind == FileErrorKind::NoClue && line.kind == MakerLine::Kind::Row &&
                WaitsForWord(form.row(line.row), letters[static_cast<std::size_t>(line.row - 1)]))
                continue;
            const MakerField to = FieldOfReaderError(e.Kind, *field);
            errors.push_back({to, FormMessage(e, form, to)});
        }
    }
}

// A line the form does not show that the reader takes all the same, as the
// credit or a row: a second «credit:» once the first is cleared, a row
// repeated once the first is moved away. It would be played unseen.
void CheckTakenLines(const PuzzleFile& read, const std::vector<ComposedLine>& lines,
                     std::vector<MakerError>& errors) {
    const auto check = [&](int line, const std::string& what) {
        if (line < 1 || static_cast<std::size_t>(line) > lines.size()) return;
        if (lines[static_cast<std::size_t>(line - 1)].kind != MakerLine::Kind::Stray) return;
        errors.push_back(
            {{Kind::Line, 0, line}, Sentence(what + ", которой нет в форме: сделайте её комментарием")});
    };
    check(read.TitleLine(), "строка «title:»");
    check(read.CreditLine(), "строка «credit:»");
    for (int r = 1; r <= RowCount; ++r) check(read.RowLine(r), "строка " + std::to_string(r) + " кроссворда");
}

// The errors only the whole file shows: the lines the form does not show, a
// missing title or rows, the board's cells and width.
void CheckWholeFile(const MakerForm& form, const std::vector<ComposedLine>& lines,
                    const PuzzleFileParse& parse, std::vector<MakerError>& errors) {
    for (const FileError& e : parse.Errors.Kept()) {
        const bool inFile = e.Line >= 1 && static_cast<std::size_t>(e.Line) <= lines.size();
        const auto field = inFile ? FieldOf(lines[static_cast<std::size_t>(e.Line - 1)]) : std::nullopt;
        if (e.Kind != FileErrorKind::NoTitle && e.Kind != FileErrorKind::NoRows && !field) {
            errors.push_back({{Kind::Line, 0, e.Line}, Sentence(e.Message)});
            continue;
        }
        // Said already where the field's line was read on its own.
        const auto own =
            field ? OwnErrors(lines[static_cast<std::size_t>(e.Line - 1)]) : std::vector<FileError>();
        if (std::none_of(own.begin(), own.end(), [&](const FileError& o) { return o.Kind == e.Kind; })) {
            const MakerField to = FieldOfReaderError(e.Kind, field.value_or(MakerField{}));
            errors.push_back({to, FormMessage(e, form, to)});
        }
    }
    CheckTakenLines(parse.File, lines, errors);
}

// Title, credit, keyword, the rows from the top (answer, then clue), the lines the form does not show.
auto FormOrder(const MakerField& f) { return std::tuple(f.kind == Kind::Line, f.row, f.kind, f.line); }

// The rows with a mistake of their own, index r - 1.
std::array<bool, RowCount> FaultyRows(const std::vector<MakerError>& ownErrors) {
    std::array<bool, RowCount> faulty{};
    for (const MakerError& e : ownErrors)
        if (e.field.kind == Kind::Answer || e.field.kind == Kind::Clue)
            faulty[static_cast<std::size_t>(e.field.row - 1)] = true;
    return faulty;
}

// The file without the faulty rows, then without rows from the bottom up
// until its letters fit the board's cells; the whole file's parse serves
// when nothing is left out.
PuzzleFile Preview(const std::vector<ComposedLine>& lines, const std::array<bool, RowCount>& faulty,
                   const PuzzleFileParse& whole) {
    std::vector<ComposedLine> shown = lines;
    bool leftOut = false;
    for (ComposedLine& line : shown)
        if (!line.content.empty() &&
            (line.kind == MakerLine::Kind::Stray ||
             (line.kind == MakerLine::Kind::Row && faulty[static_cast<std::size_t>(line.row - 1)]))) {
            line.content.clear();
            leftOut = true;
        }
    for (std::optional<PuzzleFileParse> parse;; leftOut = true) {
        if (leftOut) parse = ParsePuzzleFile(JoinLines({}, shown));
        const PuzzleFile& file = parse ? parse->File : whole.File;
        const Puzzle& puzzle = file.puzzle();
        if (FitsCellCapacity(puzzle)) return file;
        int last = RowCount;
        while (!puzzle.used(last)) --last;
        shown[static_cast<std::size_t>(file.RowLine(last) - 1)].content.clear();
    }
}

}  // namespace

MakerField FieldOfReaderError(FileErrorKind kind, const MakerField& lineField) {
    switch (kind) {
        case FileErrorKind::NoTitle:
            return {Kind::Title};
        case FileErrorKind::NoRows:
            return {Kind::Answer, 1};
        case FileErrorKind::NoClue:
            return lineField.kind == Kind::Answer ? MakerField{Kind::Clue, lineField.row} : lineField;
        default:
            return lineField;
    }
}

FormCheck CheckForm(const MakerForm& form, const std::vector<ComposedLine>& lines) {
    std::vector<MakerError> own, keyword;
    CheckLines(form, lines, own);
    CheckKeyword(form, keyword);
    auto faulty = FaultyRows(own);
    for (std::size_t r = 0; r < RowCount; ++r) faulty[r] = faulty[r] || FaultyRows(keyword)[r];
    auto whole = ParsePuzzleFile(JoinLines({}, lines));
    FormCheck check{std::move(own), {}, Preview(lines, faulty, whole)};
    CheckWholeFile(form, lines, whole, check.errors);
    check.errors.insert(check.errors.end(), keyword.begin(), keyword.end());
    std::stable_sort(check.errors.begin(), check.errors.end(), [](const MakerError& a, const MakerError& b) {
        return FormOrder(a.field) < FormOrder(b.field);
    });
    check.file = std::move(whole.File);
    return check;
}

}  // namespace crossword
