/*
 * Parses a crossword file into a PuzzleFile plus a list of errors, and writes a puzzle back in the
 * same form. Read drives the parse: ReadLines decodes each line and passes it to Line, which sends
 * it on to Setting or Row to fill text_ and keyPositions_. Assemble then turns the bracket
 * positions into a key column and offsets, and CheckBoard measures the finished board. Assemble
 * moves text_ out, so a reader serves one file. Errors do not stop the parse unless the bytes are
 * not UTF-8, so one pass can report many of them.
 */
#include "puzzle_file.h"

#include <algorithm>

#include "board_layout.h"
#include "file_syntax.h"
#include "line_hints.h"
#include "russian_plural.h"
#include "text_encoding.h"
#include "untypable.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The copied puzzle_ still views the other object's strings until Bind points it at this one's.
// Its KeyColumn and offsets are plain numbers and need no such repair.
PuzzleFile& PuzzleFile::operator=(const PuzzleFile& other) {
    text_ = other.text_;
    puzzle_ = other.puzzle_;
    Bind();
    return *this;
}

// Must run again whenever the strings in text_ are replaced or moved, or the views dangle. It
// leaves Offset and KeyColumn alone, so it can run before or after they are set.
void PuzzleFile::Bind() {
    puzzle_.Title = text_.Title;
    for (std::size_t i = 0; i < RowCount; ++i) {
        puzzle_.Rows[i].Answer = text_.Answers[i];
        puzzle_.Rows[i].Clue = text_.Clues[i];
    }
}

// Reads a file line by line into a PuzzleFile, collecting every error.
class PuzzleFileReader {
public:
    PuzzleFileParse Read(std::string_view bytes);

private:
    struct Answer {
        std::u32string Letters;
        std::size_t KeyPosition = 0;  // 1-based within the letters; 0: no bracketed letter
    };

    bool ReadLines(std::string_view bytes);
    PuzzleFile Assemble();
    void CheckBoard(const Puzzle& puzzle, const PuzzleFile& file);
    void Line(int line, std::u32string_view text);
    void Setting(int line, std::u32string_view value, std::u32string_view key, int& seenAt);
    void Row(int line, std::u32string_view number, std::u32string_view rest);
    std::optional<Answer> ReadAnswer(int line, std::u32string_view text);
    bool TakeSlot(int line, std::u32string_view number, int& slot);
    void Finish(int lastLine);
    void Error(int line, FileErrorKind kind, std::string message) {
        errors_.Add({line, kind, std::move(message)});
    }

    PuzzleFile::Text text_;
    // Indexed by slot - 1, and filled together with the row's texts; 0 marks a slot with no
    // accepted row.
    std::array<std::size_t, RowCount> keyPositions_{};
    FileErrors errors_;
    // The number TakeSlot last accepted, even if the rest of that line was then refused.
    int lastSlot_ = 0;
    // Set by faulty row lines too, so that Finish does not add a NoRows error to a file whose rows
    // are merely wrong.
    bool sawRowLine_ = false;
};

PuzzleFileParse PuzzleFileReader::Read(std::string_view bytes) {
    // Undecodable bytes give an empty PuzzleFile with the error; no board is assembled or checked.
    if (!ReadLines(bytes)) return {PuzzleFile{}, std::move(errors_)};
    PuzzleFileParse result{Assemble(), {}};
    CheckBoard(result.File.puzzle(), result.File);
    // Moved out after CheckBoard, which may still add errors.
    result.Errors = std::move(errors_);
    return result;
}

bool PuzzleFileReader::ReadLines(std::string_view bytes) {
    // Its zero bytes would read as characters of lines that are all wrong.
    if (DetectUtf16(bytes) == TextEncoding::Utf16) {
        Error(1, FileErrorKind::NotUtf8, NotUtf8Message(TextEncoding::Utf16));
        return false;
    }
    // Keeps the whole file, byte-order mark included, for GuessNotUtf8, while bytes shrinks line
    // by line.
    const std::string_view file = bytes;
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    int line = 0;
    while (!bytes.empty()) {
        // A last line without a line end makes find return npos; the two min calls then take the
        // rest of the text and leave bytes empty, which ends the loop.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view raw = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        ++line;
        const auto decoded = DecodeUtf8(raw);
        if (!decoded) {
            // Every later line would be wrong the same way: one error says it all.
            errors_ = {};
            Error(line, FileErrorKind::NotUtf8, NotUtf8Message(GuessNotUtf8(file)));
            return false;
        }
        Line(line, *decoded);
    }
    Finish(std::max(line, 1));
    return true;
}

// The crossword of the rows read: the key column is the rightmost bracketed
// position, and each row's offset brings its bracketed letter there.
PuzzleFile PuzzleFileReader::Assemble() {
    // With brackets at positions 5 and 9 the key column is 9, and the rows get offsets 4 and 0.
    // Taking the largest position keeps every offset from going negative.
    PuzzleFile file;
    file.text_ = std::move(text_);
    // The move replaced the strings that the constructor's Bind had viewed.
    file.Bind();
    std::size_t keyColumn = 1;
    for (std::size_t p : keyPositions_) keyColumn = std::max(keyColumn, p);
    file.puzzle_.KeyColumn = static_cast<std::int32_t>(keyColumn);
    // Slots without an accepted row keep offset 0; subtracting their 0 would push them out to the
    // key column.
    for (std::size_t i = 0; i < RowCount; ++i)
        if (keyPositions_[i] != 0)
            file.puzzle_.Rows[i].Offset = static_cast<std::int32_t>(keyColumn - keyPositions_[i]);
    return file;
}

// The rules of the whole board: its cells and its width. The letters were
// checked line by line, and the offsets follow from the brackets.
void PuzzleFileReader::CheckBoard(const Puzzle& puzzle, const PuzzleFile& file) {
    if (!FitsCellCapacity(puzzle)) {
        std::size_t cells = 0, total = 0;
        int line = 0;  // where the count passes the capacity
        for (int r = 1; r <= RowCount; ++r) {
            total += puzzle.row(r).Answer.size();
            // Once cells passes the capacity it stops changing, which fixes line at that row,
            // while total goes on counting for the message. With running totals 140, 155 and 160,
            // the error lands on the second row's line.
            if (cells <= MaxCells) cells = total, line = file.RowLine(r);
        }
        Error(line, FileErrorKind::TooManyCells,
              "в ответах " + RussianPlural(total, "буква", "буквы", "букв") +
                  ", а клеток на поле не больше " + std::to_string(MaxCells));
    }
    // An empty board has no width to measure, and it already has an error: either NoRows or the
    // one that refused its row line.
    if (!HasUsedRow(puzzle)) return;
    const auto over = ColumnsBeyondPlayingArea(puzzle);
    if (over == 0) return;
    int widest = 1;
    std::int32_t widestEnd = 0;
    for (int r = 1; r <= RowCount; ++r) {
        // Unused rows are skipped, and of several equally wide rows the first is the one reported.
        const auto end = puzzle.row(r).Offset + static_cast<std::int32_t>(puzzle.row(r).Answer.size());
        if (puzzle.used(r) && end > widestEnd) widest = r, widestEnd = end;
    }
    Error(file.RowLine(widest), FileErrorKind::TooWide,
          "кроссворд шире игрового поля на " +
              RussianPlural(static_cast<std::size_t>(over), "столбец", "столбца", "столбцов") +
              ": укоротите части слов слева или справа от ключевого столбца");
}

void PuzzleFileReader::Line(int line, std::u32string_view text) {
    text = Trim(text);
    if (text.empty() || text.front() == U'#') return;
    if (text.starts_with(TitleKey)) {
        Setting(line, text.substr(TitleKey.size()), TitleKey, text_.TitleLine);
        return;
    }
    if (text.starts_with(CreditKey)) {
        Setting(line, text.substr(CreditKey.size()), CreditKey, text_.CreditLine);
        return;
    }
    // A row line needs at least one digit directly followed by a dot: «10. о[т]вет | …» passes
    // «10» and the text after the dot to Row. Digits without the dot fall through to
    // UnrecognisedLine.
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) ++digits;
    if (digits > 0 && digits < text.size() && text[digits] == U'.') {
        Row(line, text.substr(0, digits), text.substr(digits + 1));
        return;
    }
    auto hint = UnrecognisedLine(text);
    sawRowLine_ = sawRowLine_ || hint.RowLine;
    Error(line, FileErrorKind::UnknownLine, std::move(hint.Message));
}

// seenAt is the TitleLine or CreditLine field of text_, 0 until that key appears. A repeated key
// is reported and its value dropped, so the first one stands.
void PuzzleFileReader::Setting(int line, std::u32string_view value, std::u32string_view key, int& seenAt) {
    value = Trim(value);
    if (seenAt != 0) {
        Error(line, FileErrorKind::RepeatedSetting,
              "второе " + Quoted(key) + ": первое уже в строке " + std::to_string(seenAt));
        return;
    }
    // Recorded before the value is examined, so an empty title yields EmptyTitle without a NoTitle
    // from Finish as well.
    seenAt = line;
    if (key == TitleKey) {
        if (value.empty())
            Error(line, FileErrorKind::EmptyTitle, "пустое название кроссворда после «title:»");
        text_.Title = value;
    } else {
        // An empty value still sets the optional, which keeps a blank credit distinct from a file
        // that names none.
        text_.Credit = std::u32string(value);
    }
}

void PuzzleFileReader::Row(int line, std::u32string_view number, std::u32string_view rest) {
    sawRowLine_ = true;
    // The first bar divides the line; further bars stay in the clue.
    const std::size_t bar = rest.find(U'|');
    if (bar == rest.npos) {
        Error(line, FileErrorKind::NoBar, "нет «|» между ответом и описанием");
        return;
    }
    const auto answer = ReadAnswer(line, Trim(rest.substr(0, bar)));
    const auto clue = Trim(rest.substr(bar + 1));
    if (clue.empty()) Error(line, FileErrorKind::NoClue, "нет описания после «|»");
    int slot = 0;
    // Runs even when the answer or clue has failed, so that a wrong number is reported in the same
    // pass. Such a line moves lastSlot_ but leaves RowLines at 0, so a later good line with the
    // same number is still accepted.
    const bool slotTaken = TakeSlot(line, number, slot);
    if (!answer || clue.empty() || !slotTaken) return;

    // A row is stored whole or not at all, so a slot with a nonzero RowLines entry has its answer,
    // clue and key position too.
    const auto i = static_cast<std::size_t>(slot - 1);
    text_.Answers[i] = answer->Letters;
    text_.Clues[i] = clue;
    text_.RowLines[i] = line;
    keyPositions_[i] = answer->KeyPosition;
}

// The letters of the answer without the brackets, and where the bracketed one stands.
std::optional<PuzzleFileReader::Answer> PuzzleFileReader::ReadAnswer(int line, std::u32string_view text) {
    if (text.empty()) {
        Error(line, FileErrorKind::NoAnswer, "нет ответа перед «|»");
        return std::nullopt;
    }
    Answer answer;
    std::size_t bracketed = 0, stray = 0;
    bool wellBracketed = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U']') {
            // Counted and left out of the letters, so that several stray brackets make one error
            // after the loop.
            ++stray;
            wellBracketed = false;
        } else if (text[i] != U'[') {
            answer.Letters += text[i];
        } else if (const std::size_t close = text.find(U']', i + 1); close == text.npos) {
            Error(line, FileErrorKind::UnclosedBracket, "«[» без «]» в ответе " + Quoted(text));
            return std::nullopt;
        } else {
            const auto inside = text.substr(i + 1, close - i - 1);
            if (inside.size() != 1) {
                Error(line, FileErrorKind::BadBrackets,
                      inside.empty() ? "пустые скобки «[]»: в них ставится буква ключевого слова"
                                     : "в скобках " + Quoted(text.substr(i, close - i + 1)) +
                                           " должна стоять одна буква");
                // Also holds back the NoKeyLetter message below: the pupil's word has brackets,
                // only wrong ones.
                wellBracketed = false;
            } else if (++bracketed == 1) {
                // Taken before the letter is appended, hence the + 1 for a 1-based position. Later
                // brackets raise the count but do not move it.
                answer.KeyPosition = answer.Letters.size() + 1;
            }
            // Appended even when the brackets are wrong, so that the letter check below sees the
            // full word: «пи[фа]гор» is checked as «пифагор».
            answer.Letters += inside;
            // The loop's own increment then steps past the closing bracket, which would otherwise
            // count as stray.
            i = close;
        }
    }
    if (stray > 0)
        Error(line, FileErrorKind::StrayBracket,
              "«]» без «[» в ответе " + Quoted(text) +
                  (stray > 1 ? ": " + RussianPlural(stray, "такая скобка", "таких скобки", "таких скобок")
                             : std::string()));
    if (wellBracketed && bracketed == 0)
        Error(line, FileErrorKind::NoKeyLetter,
              "в ответе " + Quoted(text) +
                  " нет буквы в квадратных скобках: так отмечается буква ключевого слова, "
                  "например «ли[н]за»");
    if (bracketed > 1)
        Error(line, FileErrorKind::SeveralKeyLetters,
              "в ответе " + Quoted(text) + " " + RussianPlural(bracketed, "буква", "буквы", "букв") +
                  " в квадратных скобках, а нужна одна: буква ключевого слова");

    // The letters obey the same rule as every crossword's answers.
    const std::string untypable = LocateUntypable(answer.Letters);
    if (!untypable.empty())
        Error(line, FileErrorKind::UntypableLetter,
              "в ответе " + Quoted(text) + " " + untypable +
                  "; в клетки вводятся только строчные русские буквы а..я");
    if (!wellBracketed || bracketed != 1 || !untypable.empty()) return std::nullopt;
    return answer;
}

// slot is meaningful to the caller only on true. The number must consist of digits, which Line has
// ensured; leading zeros are harmless, so «007» is 7.
bool PuzzleFileReader::TakeSlot(int line, std::u32string_view number, int& slot) {
    slot = 0;
    for (char32_t digit : number) {
        slot = slot * 10 + static_cast<int>(digit - U'0');
        // Here slot was at most 10 before the digit was added, so it cannot exceed 109; «999»
        // stops at 99 and is refused below.
        if (slot > RowCount) break;  // long numbers stop before they overflow
    }
    if (slot < 1 || slot > RowCount) {
        Error(line, FileErrorKind::RowNumberOutOfRange,
              "номер строки " + Excerpt(number) + ": бывают номера от 1 до " + std::to_string(RowCount));
        return false;
    }
    // Tested before the order, so that rows 1, 2, 1 report the repeat and its line rather than a
    // row out of order.
    if (const int seen = text_.RowLines[static_cast<std::size_t>(slot - 1)]; seen != 0) {
        Error(line, FileErrorKind::RepeatedRow,
              "строка " + std::to_string(slot) + " уже есть в строке " + std::to_string(seen) + " файла");
        return false;
    }
    // Gaps are allowed. An equal number gets this far only when the earlier line with it was not
    // stored.
    if (slot < lastSlot_) {
        Error(line, FileErrorKind::RowOutOfOrder,
              "строка " + std::to_string(slot) + " после строки " + std::to_string(lastSlot_) +
                  ": строки идут по возрастанию номеров");
        return false;
    }
    lastSlot_ = slot;
    return true;
}

// Reports what no single line could show to be absent, once all of them have been read.
void PuzzleFileReader::Finish(int lastLine) {
    if (text_.TitleLine == 0) Error(1, FileErrorKind::NoTitle, "нет названия кроссворда: строки «title: …»");
    if (!sawRowLine_)
        Error(lastLine, FileErrorKind::NoRows, "нет ни одной строки кроссворда вида «1. о[т]вет | описание»");
}

PuzzleFileParse ParsePuzzleFile(std::string_view bytes) { return PuzzleFileReader{}.Read(bytes); }

// Each used row's key cell must lie inside its word, as KeyCellsInsideWords checks, because the
// index is not tested here. The built-in crossword gives «гипотенуза», starting with cell 9 - 4 =
// 5 of «пифагор».
std::u32string Keyword(const Puzzle& puzzle) {
    std::u32string keyword;
    for (int r = 1; r <= RowCount; ++r)
        if (puzzle.used(r))
            keyword += puzzle.row(r).Answer[static_cast<std::size_t>(puzzle.keyCellInRow(r) - 1)];
    return keyword;
}

// Offsets are not written; the bracket positions carry them. A margin shared by all rows is
// therefore lost: key column 5 with offsets 2 and 3 puts brackets at 3 and 2, which read back as
// key column 3 with offsets 0 and 1.
std::string WritePuzzleFile(const Puzzle& puzzle) {
    std::string out =
        "# Кроссворд с ключевым словом. Проверить файл: crossword --check ФАЙЛ\n"
        "# Строки, начинающиеся с #, и пустые строки не читаются.\n"
        "# title: название кроссворда; credit: строка об авторе под названием (можно не писать).\n"
        "# Строка кроссворда: номер от 1 до 10, точка, ответ строчными буквами, «|» и описание.\n"
        "# Буква ключевого слова в ответе стоит в квадратных скобках.\n"
        "title: " +
        EncodeUtf8(puzzle.Title) + "\n";
    for (int r = 1; r <= RowCount; ++r) {
        if (!puzzle.used(r)) continue;
        const auto& row = puzzle.row(r);
        // The 0-based index of the key letter, which must fall inside the answer for the three
        // substr calls to split it: index 4 writes «пифа[г]ор».
        const auto key = static_cast<std::size_t>(puzzle.keyCellInRow(r) - 1);
        out += std::to_string(r) + ". " + EncodeUtf8(row.Answer.substr(0, key)) + "[" +
               EncodeUtf8(row.Answer.substr(key, 1)) + "]" + EncodeUtf8(row.Answer.substr(key + 1)) + " | " +
               EncodeUtf8(row.Clue) + "\n";
    }
    return out;
}

std::string TextTooLongMessage(FileText text, std::size_t letters) {
    const std::string by = "примерно на " + RussianPlural(letters, "букву", "буквы", "букв");
    switch (text) {
        case FileText::Title:
            return "название не помещается над кроссвордом: сократите его " + by;
        case FileText::Credit:
            return "строка «credit:» не помещается на полосе под названием: сократите её " + by;
        // Leaves the switch for the return below it, so the function has a result on every path.
        case FileText::Clue:
            break;
    }
    return "описание не помещается в строку под кроссвордом: сократите его " + by;
}

}  // namespace crossword
