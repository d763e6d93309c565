/*
 * Checks how a MakerDocument fills the rows of a crossword from a teacher's list of topic words,
 * and how that list is kept in the file. A test gives the list with SetTopics, then either sets
 * the keyword and calls FillFromTopics or does both with SetKeywordAndFill; row n needs a word
 * that holds the keyword's nth letter. The document tells the rows a fill made from those the
 * teacher typed or changed, and a later fill replaces only the former. In the file the list stands
 * as «# topic:» lines, which the game reads as comments.
 */
#include <gtest/gtest.h>

#include "bounded_file.h"
#include "maker_document.h"
#include "utf8.h"

namespace crossword {
namespace {

// value() throws on text that is not UTF-8, so a broken literal fails the test at once.
std::u32string U(std::string_view text) { return DecodeUtf8(text).value(); }
std::string S(std::u32string_view text) { return EncodeUtf8(text); }

// Each row as «answer|clue», its mark in brackets; rows past the last non-empty one left out.
std::string Rows(const MakerDocument& doc) {
    std::string text;
    int last = 0;
    for (int r = 1; r <= RowCount; ++r)
        if (!doc.Row(r).empty()) last = r;
    // An empty row between others still gives its separator, so a row's place in the text is its
    // number.
    for (int r = 1; r <= last; ++r) {
        const MakerRow& row = doc.Row(r);
        std::u32string answer = row.answer;
        if (row.keyLetter > 0) {
            // keyLetter counts from 1, with 0 for none. The closing bracket goes in first, as the
            // opening one would shift its place: «сом» with 2 becomes «со]м» and then «с[о]м».
            answer.insert(static_cast<std::size_t>(row.keyLetter), U"]");
            answer.insert(static_cast<std::size_t>(row.keyLetter - 1), U"[");
        }
        text += (r > 1 ? " / " : "") + S(answer) + (row.clue.empty() ? "" : "|" + S(row.clue));
    }
    return text;
}

struct FillCase {
    const char* name;
    const char* keyword;
    std::vector<const char*> typed;  // the teacher's rows as «answer|clue», "" for an empty one
    std::string list;
    const char* rows;  // Rows() after the fill
    // One entry for each keyword row left without a word: the row, its letter and the reason.
    std::vector<BlockedRow> blocked;
};

// GoogleTest finds this function by its name and argument when it prints a parameter; without it a
// failure would show the struct's bytes.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class TopicFills : public ::testing::TestWithParam<FillCase> {};

TEST_P(TopicFills, FillTheKeywordsRowsFromTheListAndNameEachBlockedLetter) {
    const FillCase& c = GetParam();
    MakerDocument doc;
    doc.SetTitle(U"Тема");
    // The teacher's rows go in before the list and the keyword, so the fill finds them in place.
    // An empty text has no bar and leaves its row empty.
    for (std::size_t r = 0; r < c.typed.size(); ++r) {
        const std::string_view row = c.typed[r];
        const std::size_t bar = row.find('|');
        if (bar == row.npos) continue;
        doc.SetAnswer(static_cast<int>(r + 1), U(row.substr(0, bar)));
        doc.SetClue(static_cast<int>(r + 1), U(row.substr(bar + 1)));
    }
    doc.SetTopics(c.list);
    doc.SetKeyword(U(c.keyword));
    // Taken after the keyword is set, so a single Undo has to take back the whole fill and nothing
    // before it.
    const std::string before = doc.FileText();
    const TopicFill fill = doc.FillFromTopics();
    EXPECT_EQ(Rows(doc), c.rows);
    EXPECT_EQ(fill.blocked, c.blocked);
    // Every letter stays in its row: a blocked one keeps its place.
    for (int r = 1; r <= RowCount; ++r) {
        // Rows beyond the keyword have no letter to keep and are not checked.
        if (doc.KeywordLetterFor(r) != 0 && !doc.Row(r).empty()) {
            EXPECT_GT(doc.Row(r).keyLetter, 0) << "row " << r;
        }
    }
    doc.Undo();
    EXPECT_EQ(doc.FileText(), before) << "the fill is one step";
}

// Thirty letters with the only «б» in front, so the other 29 all stand on one side of the
// keyword's letter.
const std::string LongWord = "б" + [] {
    std::string a;
    for (int i = 0; i < 29; ++i) a += "а";
    return a;
}();

// For «кот», row 1 needs «к», row 2 «о» and row 3 «т»; «сом» serves row 2 with its second letter.
// A blocked row shows its letter alone, as «[ф]», and has one of three reasons: NoWord when no
// word of the list holds the letter, TooFew when one does but another row has taken it, as with
// «кк» and only «кот», and TooWide when the word does not fit the board. «с0м» is passed over for
// the digit in it.
INSTANTIATE_TEST_SUITE_P(
    Table, TopicFills,
    ::testing::Values(
        FillCase{"clues_after_each_separator", "кот", {}, "кит — рыба\nсом: рыба\nтир; стрельба\n",
                 "[к]ит|рыба / с[о]м|рыба / [т]ир|стрельба", {}},
        FillCase{"clues_of_a_spreadsheet", "кот", {}, "кит,\"рыба, большая\"\nсом\tрыба\nтир|стрельба\n",
                 "[к]ит|рыба, большая / с[о]м|рыба / [т]ир|стрельба", {}},
        FillCase{"the_keyword_itself_never_an_answer", "кот", {}, "кот — зверь\nкит — рыба\nсом — рыба\nтир — тир\n",
                 "[к]ит|рыба / с[о]м|рыба / [т]ир|тир", {}},
        FillCase{"capitals_and_yo_folded", "ЕК", {}, "Ёлка — дерево\nКОТ — зверь\n", "[е]лка|дерево / [к]от|зверь", {}},
        FillCase{"the_teachers_row_kept", "кот", {"кадр|кадр фильма"}, "кит — рыба\nсом — рыба\nтир — тир\n",
                 "[к]адр|кадр фильма / с[о]м|рыба / [т]ир|тир", {}},
        FillCase{"a_letter_no_word_holds_keeps_its_row", "кфт", {}, "кит — рыба\nтир — тир\n",
                 "[к]ит|рыба / [ф] / [т]ир|тир", {BlockedRow{2, U'ф', BlockReason::NoWord}}},
        FillCase{"a_word_used_once", "кк", {}, "кот — зверь\n", "[к]от|зверь / [к]",
                 {BlockedRow{2, U'к', BlockReason::TooFew}}},
        FillCase{"a_word_too_wide_for_the_board", "об", {}, "кот — зверь\n" + LongWord + " — длинное\n",
                 "к[о]т|зверь / [б]", {BlockedRow{2, U'б', BlockReason::TooWide}}},
        FillCase{"a_word_no_cell_takes_is_passed_over", "кот", {}, "кит — рыба\nс0м — рыба\nсом — рыба\nтир — тир\n",
                 "[к]ит|рыба / с[о]м|рыба / [т]ир|тир", {}}));

TEST(TopicFill, AWordAddedToTheListFillsTheRowThatWaitedForIt) {
    MakerDocument doc;
    doc.SetTitle(U"Тема");
    doc.SetTopics("кит — рыба\nтир — тир\n");
    doc.SetKeyword(U"кфт");
    // Neither word holds «ф», so row 2 is left waiting.
    ASSERT_EQ(doc.FillFromTopics().blocked.size(), 1u);
    // The row waiting for a word says so, and not that its clue is missing.
    std::vector<std::string> ofRow2;
    for (const MakerError& e : doc.Errors())
        if (e.field.row == 2) ofRow2.push_back(e.message);
    // Compared as a whole list, so a second message for the row would fail as well.
    EXPECT_EQ(ofRow2, std::vector<std::string>{"Нужно слово с буквой «ф»: впишите его с описанием или добавьте в "
                                               "слова темы и нажмите «Подобрать»."});
    doc.SetAnswer(1, U"кадр");  // the teacher changes a filled row: it is the teacher's now
    doc.SetTopics("кит — рыба\nтир — тир\nфен — сушит волосы\n");
    const TopicFill fill = doc.FillFromTopics();
    // Only the waiting row is reported: row 1 is the teacher's, and row 3 already holds a word
    // with «т».
    EXPECT_EQ(fill.filled, std::vector<int>{2});
    EXPECT_TRUE(fill.blocked.empty());
    // SetAnswer changed the word alone, so «кадр» keeps the clue that came with «кит».
    EXPECT_EQ(Rows(doc), "[к]адр|рыба / [ф]ен|сушит волосы / [т]ир|тир");
    EXPECT_TRUE(doc.Playable());
}

TEST(TopicFill, SettingTheKeywordAndFillingIsOneStep) {
    MakerDocument doc;
    doc.SetTitle(U"Тема");
    doc.SetTopics("кит — рыба\nсом — рыба\nтир — тир\n");
    const std::string before = doc.FileText();
    doc.SetKeywordAndFill(U"кот");
    EXPECT_EQ(Rows(doc), "[к]ит|рыба / с[о]м|рыба / [т]ир|тир");
    EXPECT_EQ(doc.Keyword(), U"кот");
    // If the keyword and the fill were two steps, the keyword would still be there after this.
    doc.Undo();
    EXPECT_EQ(doc.FileText(), before);
}

TEST(TopicFill, AnotherKeywordRefillsTheRowsAnEarlierFillLeftButNotTheTeachers) {
    MakerDocument doc;
    doc.SetTitle(U"Тема");
    doc.SetTopics("кит — рыба\nоса — жалит\nтир — тир\nрак — в реке\n");
    doc.SetKeywordAndFill(U"кот");
    ASSERT_EQ(Rows(doc), "[к]ит|рыба / [о]са|жалит / [т]ир|тир");
    doc.SetClue(3, U"в парке");  // the teacher's clue: row 3 is the teacher's now
    // «кит» has no «р», so row 1 needs another word. «тир» has one but stands in row 3, which
    // leaves «рак».
    doc.SetKeywordAndFill(U"рот");
    // Row 1 lacked «р» and is the list's; row 2 holds «о» and stays; row 3 is kept with its mistake.
    EXPECT_EQ(Rows(doc), "[р]ак|в реке / [о]са|жалит / [т]ир|в парке");
}

TEST(TopicFill, AShorterKeywordEmptiesTheRowsAnEarlierFillLeftBeyondIt) {
    MakerDocument doc;
    doc.SetTitle(U"Тема");
    doc.SetTopics("кит — рыба\nоса — жалит\nтир — тир\n");
    doc.SetKeywordAndFill(U"кофт");  // «ф» blocked: row 3 keeps its letter alone
    ASSERT_EQ(Rows(doc), "[к]ит|рыба / [о]са|жалит / [ф] / [т]ир|тир");
    // The keyword now ends at row 2. Row 3 held just its letter and row 4 a word from the list, so
    // both are emptied.
    doc.SetKeywordAndFill(U"ко");
    EXPECT_EQ(Rows(doc), "[к]ит|рыба / [о]са|жалит");
    EXPECT_TRUE(doc.Playable());
    // The teacher's own row beyond the keyword stays, to be mended by hand.
    doc.SetKeywordAndFill(U"кот");
    // The fill above put «тир» here; changing its clue is enough to make the row the teacher's.
    doc.SetClue(3, U"в парке");
    doc.SetKeywordAndFill(U"ко");
    EXPECT_EQ(Rows(doc), "[к]ит|рыба / [о]са|жалит / [т]ир|в парке");
}

TEST(TopicFill, WithoutATypedKeywordChangesNothing) {
    MakerDocument doc;
    doc.SetTopics("кит — рыба\n");
    // With no keyword there is no letter to find a word for, so nothing is filled and nothing is
    // blocked.
    const TopicFill fill = doc.FillFromTopics();
    EXPECT_TRUE(fill.filled.empty() && fill.blocked.empty());
    EXPECT_FALSE(doc.CanUndo() && doc.Row(1).answer == U"кит");
}

TEST(TopicLines, KeepTheListInTheFileAsCommentsTheGameIgnores) {
    MakerDocument doc;
    doc.SetTitle(U"Тема");
    // Windows line ends, a blank line and spaces around an entry: none of these reaches the lines
    // in the file.
    doc.SetTopics("кит — рыба\r\n\r\n  сом — рыба  \n");
    doc.SetKeywordAndFill(U"кс");
    const std::string text = doc.FileText();
    // The newline in front pins the first entry to a line's beginning, and the two entries have to
    // be adjacent.
    EXPECT_NE(text.find("\n# topic: кит — рыба\n# topic: сом — рыба\n"), std::string::npos) << text;
    const MakerDocument read = MakerDocument::FromFileText(text);
    EXPECT_EQ(read.Topics(), "кит — рыба\nсом — рыба");
    EXPECT_EQ(read.FileText(), text);
    // The game reads the same crossword with the list as without it.
    MakerDocument without = read;
    without.SetTopics("");
    EXPECT_EQ(without.FileText().find("topic"), std::string::npos);
    const PuzzleFileParse withList = ParsePuzzleFile(text), withoutList = ParsePuzzleFile(without.FileText());
    EXPECT_TRUE(withList.Errors.empty());
    // Both texts are written afresh from the parsed puzzles, so the crosswords are compared
    // without the comments around them.
    EXPECT_EQ(WritePuzzleFile(withList.File.puzzle()), WritePuzzleFile(withoutList.File.puzzle()));
}

TEST(TopicLines, ChangedStandWhereTheListStoodAndTheOtherLinesStayAsWritten) {
    // The list stands in two places, and the title has two spaces after its colon. Reading gathers
    // both parts of the list, and as long as nothing is changed the text comes back as it was.
    const std::string file =
        "# мой кроссворд\n"
        "title:  Рыбы\n"
        "# topic: кит — рыба\n"
        "1. [к]ит | рыба\n"
        "# topic: сом — рыба\n"
        "# конец\n";
    MakerDocument doc = MakerDocument::FromFileText(file);
    EXPECT_EQ(doc.FileText(), file);
    EXPECT_EQ(doc.Topics(), "кит — рыба\nсом — рыба");
    // After a change the whole list is written as one block where its first line stood, and the
    // later «# topic:» line goes. The other lines keep their order and spacing.
    doc.SetTopics("кит — рыба\nсом — рыба\nёрш — рыба");
    EXPECT_EQ(doc.FileText(),
              "# мой кроссворд\n"
              "title:  Рыбы\n"
              "# topic: кит — рыба\n"
              "# topic: сом — рыба\n"
              "# topic: ёрш — рыба\n"
              "1. [к]ит | рыба\n"
              "# конец\n");
    doc.SetTopics("");
    EXPECT_EQ(doc.FileText(), "# мой кроссворд\ntitle:  Рыбы\n1. [к]ит | рыба\n# конец\n");
}

TEST(TopicLines, AListLongerThanAFileCarriesIsCutAtALineAndTheFileStillReads) {
    // The first list passes the limit on words by 100. The second passes the one on bytes: its
    // first line takes half and the next would take the whole again, so the cut has to go back to
    // the newline between them.
    const struct {
        const char* name;
        std::string list;
    } cases[] = {
        {"too many words", [] {
             std::string list;
             for (std::size_t i = 0; i < MaxTopicWords + 100; ++i) list += "а\n\n";
             return list;
         }()},
        {"too many bytes", std::string(MaxTopicListBytes / 2, 'x') + "\n" + std::string(MaxTopicListBytes, 'y')},
    };
    for (const auto& c : cases) {
        MakerDocument doc;
        doc.SetTitle(U"Тема");
        // False tells the caller that the list was cut; what is kept is a beginning of it.
        EXPECT_FALSE(doc.SetTopics(c.list)) << c.name;
        EXPECT_TRUE(c.list.starts_with(doc.Topics())) << c.name;
        EXPECT_LE(doc.Topics().size(), MaxTopicListBytes) << c.name;
        EXPECT_TRUE(doc.Topics().empty() || doc.Topics().back() == '\n') << c.name << ": cut at a line's end";
        const std::string text = doc.FileText();
        EXPECT_LE(text.size(), MaxCrosswordFileBytes) << c.name;
        // The cut list has to survive being read back, or opening and saving the file would change
        // it.
        EXPECT_EQ(MakerDocument::FromFileText(text).FileText(), text) << c.name;
        MakerDocument without = doc;
        without.SetTopics("");
        // The document has a title and no rows, so its text may have errors of its own. Comparing
        // the counts shows that the list's lines add none.
        EXPECT_EQ(ParsePuzzleFile(text).Errors.Count(), ParsePuzzleFile(without.FileText()).Errors.Count())
            << c.name << ": the game reads the list's lines as comments";
    }
    MakerDocument doc;
    // A list within both limits is accepted, which shows that false above comes from the length.
    EXPECT_TRUE(doc.SetTopics("кит — рыба\n"));
}

}  // namespace
}  // namespace crossword
