/*
 * Makes a crossword file from a keyword and a word list, without a window. MakeCrossword checks
 * the keyword, then the list, then has the document fill its rows from the words that have clues.
 * The finished text is parsed and measured as a puzzle file before it is written, so a crossword
 * with mistakes leaves no output. Bad arguments, an unreadable list and a failed write end with
 * ExitUsage; rows left without a word and mistakes in the result end with ExitBadFile.
 */
#include "make_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "atomic_file.h"
#include "commands.h"
#include "lesson_file.h"
#include "maker_document.h"
#include "maker_keyword.h"
#include "maker_messages.h"
#include "pupil_name.h"
#include "topic_list_file.h"
#include "untypable.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

// Hands the status back, so that a check can print its line and leave in one return statement.
int Fail(const std::string& name, const std::string& why, int status) {
    std::fprintf(stderr, "crossword: %s: %s\n", VisibleName(name).c_str(), why.c_str());
    return status;
}

// The line of the list that gave the row its word, 0 when none did.
int ListLineOf(const std::vector<TopicWord>& words, const MakerRow& row) {
    // The first match wins when the list repeats a word.
    for (const TopicWord& w : words)
        if (w.word == row.answer) return w.line;
    return 0;
}

// A word of the list that holds the letter but has no clue, which a
// crossword row needs: named to the teacher who left it without one.
const TopicWord* UncluedWordWith(const std::vector<TopicWord>& words, char32_t letter,
                                 std::u32string_view keyword) {
    for (const TopicWord& w : words)
        if (w.Usable() && w.clue.empty() && w.word != keyword && FindLetter(w.word, letter) > 0) return &w;
    return nullptr;
}

}  // namespace

int MakeCrossword(const CommandLine& command, char* argv[]) {
    const std::string& listName = command.File;
    const auto keyword = DecodeUtf8(command.Keyword);
    if (!keyword) return Fail(command.Keyword, "ключевое слово не в кодировке UTF-8", ExitUsage);
    std::u32string folded;
    for (char32_t c : Trim(*keyword)) folded += FoldLetter(c);
    if (const std::string why = LocateUntypable(folded); !why.empty())
        return Fail(command.Keyword, "в ключевом слове " + why, ExitUsage);
    // Counted in code points after trimming, not in bytes: ten Cyrillic letters count as 10,
    // though UTF-8 stores them in 20 bytes.
    if (folded.size() > RowCount)
        return Fail(command.Keyword,
                    "в ключевом слове больше " + std::to_string(RowCount) + " букв, а в кроссворде " +
                        std::to_string(RowCount) + " строк",
                    ExitUsage);

    const TopicListFile list = ReadTopicListFile(listName);
    if (!list.utf8) return Fail(listName, list.why, ExitUsage);
    const std::vector<TopicWord> all = ParseTopicList(*list.utf8);
    // A row needs its clue: the words without one wait for the teacher in the maker.
    std::vector<TopicWord> clued;
    for (const TopicWord& w : all)
        if (w.Usable() && !w.clue.empty()) clued.push_back(w);
    // Looks at all the words, not just the clued ones: a list whose usable words lack clues passes
    // here, so that the blocked rows below can name the word that needs one.
    if (std::none_of(all.begin(), all.end(), [](const TopicWord& w) { return w.Usable(); }))
        return Fail(listName, "в списке нет ни одного слова, которое можно вписать в клетки", ExitUsage);
    // Compares the files themselves, so list.txt and ./list.txt count as one. An output that does
    // not exist yet gives an error in `same` and the answer false, without an exception.
    std::error_code same;
    if (command.Output != "-" && std::filesystem::equivalent(listName, command.Output, same))
        return Fail(command.Output, "это сам список слов: кроссворд записывается в другой файл", ExitUsage);

    MakerDocument document;
    const auto title = command.Title ? DecodeUtf8(*command.Title) : Capitalized(folded);
    const auto credit = command.Credit ? DecodeUtf8(*command.Credit) : std::u32string();
    // The credit can fail to decode only when one was given, so command.Credit holds a value
    // whenever the title is not to blame.
    if (!title || !credit)
        return Fail(command.Title && !title ? *command.Title : *command.Credit, "текст не в кодировке UTF-8",
                    ExitUsage);
    document.SetTitle(*title);
    document.SetCredit(*credit);
    const TopicFill fill = document.SetKeywordAndFill(folded, clued);
    for (const BlockedRow& blocked : fill.blocked) {
        std::string why = BlockedRowMessage(blocked);
        if (const TopicWord* unclued = blocked.reason == BlockReason::NoWord
                                           ? UncluedWordWith(all, blocked.letter, folded)
                                           : nullptr)
            why = "для буквы «" + EncodeUtf8(std::u32string(1, blocked.letter)) + "» в списке есть слово «" +
                  EncodeUtf8(unclued->word) + "», но без описания — допишите его описание";
        std::fprintf(stderr, "%s: строка %d кроссворда: %s\n", VisibleName(listName).c_str(), blocked.row,
                     why.c_str());
    }
    // Left only after the loop, so that one run names every blocked row.
    if (!fill.blocked.empty()) return ExitBadFile;

    // The crossword made must play as --check would pass it: the clues measured by the window's fonts.
    LessonFile lesson;
    lesson.Name = command.Output;
    PuzzleFileParse parse = ParsePuzzleFile(document.FileText());
    lesson.File = std::move(parse.File);
    lesson.Errors = std::move(parse.Errors);
    RunWithoutDisplay(argv, [&] { MeasureTexts(lesson); });
    for (const FileError& error : lesson.Errors.Kept()) {
        const auto field = document.FieldOfLine(error.Line);
        const int line = field && field->row > 0 ? ListLineOf(clued, document.Row(field->row)) : 0;
        if (line > 0)
            std::fprintf(stderr, "%s:%d: %s\n", VisibleName(listName).c_str(), line, error.Message.c_str());
        else
            std::fprintf(stderr, "crossword: %s\n", error.Message.c_str());
    }
    if (!lesson.Errors.empty()) return ExitBadFile;

    const std::string text = document.FileText();
    // Standard output gets the crossword's text alone; the closing summary is printed only when a
    // file was written.
    if (command.Output == "-") {
        if (const auto why = WriteAll(1, text)) return Fail("стандартный вывод", *why, ExitUsage);
        return ExitOk;
    }
    if (const auto why = WriteFileAtomically(command.Output, text))
        return Fail(command.Output, *why, ExitUsage);
    std::printf("%s: ключевое слово «%s», строк: %zu\n", VisibleName(command.Output).c_str(),
                EncodeUtf8(folded).c_str(), fill.filled.size());
    return ExitOk;
}

}  // namespace crossword
