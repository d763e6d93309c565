// The form's spelling over a stand-in dictionary: which words of a clue and
// which answers are marked, the suggestions an answer can take, each word
// looked up once, and the marks as the form's line draws them.
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "form_line_edit.h"
#include "form_spelling.h"

namespace crossword {
namespace {

using Kind = SpellMark::Kind;

// A dictionary that knows its words exactly as written.
class WordList : public SpellChecker {
public:
    // Both arguments are taken by value and moved in; without the second, the list knows words but
    // has no suggestions.
    explicit WordList(std::set<std::string> words, std::map<std::string, std::vector<std::string>> near = {})
        : words_(std::move(words)), near_(std::move(near)) {}
    // Counts every call, known word or not, so a test can tell an answer remembered by
    // FormSpelling from a new lookup.
    bool Knows(std::string_view word) const override {
        ++lookups;
        return words_.count(std::string(word)) > 0;
    }
    std::vector<std::string> Suggestions(std::string_view word) const override {
        const auto found = near_.find(std::string(word));
        return found == near_.end() ? std::vector<std::string>() : found->second;
    }
    // Mutable because Knows is const in the interface.
    mutable int lookups = 0;

private:
    std::set<std::string> words_;
    std::map<std::string, std::vector<std::string>> near_;
};

// Matching is exact, so a word needed both at the start of a sentence and inside it is listed
// twice, and «кошка» is listed with and without its stress mark.
const std::set<std::string> Words{"Домашнее", "домашнее", "животное",     "кошка",
                                  "Москва",   "ДНК",      "северо-запад", "ко́шка"};

// Ready with the dictionary, as once the window's thread has read it.
void Read(FormSpelling& spelling) {
    // Load returns before the dictionary is there, and the wait runs the event loop so that its
    // arrival can be handled. Leaving Loading for any state ends the wait, so a dictionary that
    // could not be loaded gets through too. A failed assertion in this helper returns from the
    // helper only, not from the test.
    spelling.Load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spelling.state() != FormSpelling::State::Loading; }));
}

FormSpelling::Loader Giving(WordList** given = nullptr,
                            std::map<std::string, std::vector<std::string>> near = {}) {
    // The list goes to FormSpelling by unique_ptr, and the caller gets a plain pointer for looking
    // at it. That pointer is set only once the loader has run, and is good only while FormSpelling
    // keeps the list.
    return [given, near](std::string&) {
        auto list = std::make_unique<WordList>(Words, near);
        if (given) *given = list.get();
        return list;
    };
}

TEST(FormSpelling, MarksTheCluesRussianWordsTheDictionaryDoesNotKnow) {
    FormSpelling spelling(nullptr, Giving());
    EXPECT_TRUE(spelling.Marks(QStringLiteral("Домашнее живтное."), SpelledField::Clue).empty())
        << "nothing before the dictionary is read";
    Read(spelling);
    // Marks are a start and a length in UTF-16 units. In «кошка, кашка» the second word starts at
    // 7, after five letters, a comma and a space. The combining stress mark takes a unit of its
    // own, so «за́мок» has length 6 and starts at 9. A hyphen without spaces keeps «юго-восток»
    // one word of 10, while a dash between spaces separates two.
    const struct {
        const char16_t* clue;
        std::vector<SpellMark> marks;
    } cases[] = {
        {u"Домашнее живтное.", {{9, 7, Kind::Misspelt}}},
        {u"кошка, кашка и кошка", {{7, 5, Kind::Misspelt}}},       // «и»: one letter
        {u"Wi-Fi, сеть2, H2O, ДНК и РНК", {}},                     // Latin letters, digits, abbreviations
        {u"кoшка и кошка", {{0, 5, Kind::Misspelt}}},              // a Latin «o» in a Russian word
        {u"ко\u0301шка и за\u0301мок", {{9, 6, Kind::Misspelt}}},  // the stress mark in the word
        {u"северо-запад и юго-восток", {{15, 10, Kind::Misspelt}}},
        {u"Кот - зверь", {{0, 3, Kind::Misspelt}, {6, 5, Kind::Misspelt}}},  // a dash between words
        {u"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spelling.Marks(QString::fromUtf16(c.clue), SpelledField::Clue), c.marks)
            << QString::fromUtf16(c.clue).toStdString();
}

TEST(FormSpelling, HintsAtAnAnswerTheDictionaryDoesNotKnowAsAName) {
    FormSpelling spelling(nullptr, Giving());
    Read(spelling);
    // «москва» and «днк» are in the word list only as «Москва» and «ДНК», so an answer must be
    // tried in those spellings too. Of the last five answers none is in the list, so it is the
    // form's own rules that keep them unmarked, not the dictionary.
    const struct {
        const char16_t* answer;
        bool hinted;
    } cases[] = {
        {u"кошка", false},
        {u"гипотенуза", true},
        {u"москва", false},  // a name, capitalised in the dictionary
        {u"днк", false},     // an abbreviation
        // Answers the form itself has mistakes for: no hint over the mistake.
        {u"Кошка", false},
        {u"ёлка", false},
        {u"кошка1", false},
        {u"к", false},
        {u"", false},
    };
    for (const auto& c : cases) {
        const QString answer = QString::fromUtf16(c.answer);
        std::vector<SpellMark> hint;
        // An answer is one word, so the hint covers the whole of it: 0 to 10 for «гипотенуза».
        if (c.hinted) hint.push_back({0, int(answer.size()), Kind::NotInDictionary});
        EXPECT_EQ(spelling.Marks(answer, SpelledField::Answer), hint) << answer.toStdString();
    }
}

TEST(FormSpelling, LooksEachWordUpOnceAndAKeystrokeOnlyTheWordItChanged) {
    WordList* list = nullptr;
    FormSpelling spelling(nullptr, Giving(&list));
    Read(spelling);
    // Set while the loader ran, so it can be used only after Read.
    ASSERT_TRUE(list);
    spelling.Marks(QStringLiteral("Домашнее живтное и кошка"), SpelledField::Clue);
    // Three lookups for four words, because the one-letter «и» is skipped. The same text again
    // adds none, and correcting «живтное» to «животное» adds one, for the new word alone.
    EXPECT_EQ(list->lookups, 3);
    spelling.Marks(QStringLiteral("Домашнее живтное и кошка"), SpelledField::Clue);
    EXPECT_EQ(list->lookups, 3);
    spelling.Marks(QStringLiteral("Домашнее животное и кошка"), SpelledField::Clue);
    EXPECT_EQ(list->lookups, 4);
}

TEST(FormSpelling, OffersAnAnswerOnlyWordsAnAnswerCanBeFolded) {
    // The suggestions cover the cases in turn: a capital letter, a hyphen, the word asked about
    // and a «ё». An answer is offered «елка» for «ёлка», «гипотенуза» only once, and nothing with
    // a hyphen. A clue takes them as spelt, except for the word itself.
    FormSpelling spelling(
        nullptr,
        Giving(nullptr, {{"гипотенза",
                          {"Гипотенуза", "гипотенуза", "гипо-тенуза", "гипотенза", "ёлка", "гипотенузе"}}}));
    Read(spelling);
    EXPECT_EQ(
        spelling.Suggestions(QStringLiteral("гипотенза"), SpelledField::Answer),
        (QStringList{QStringLiteral("гипотенуза"), QStringLiteral("елка"), QStringLiteral("гипотенузе")}));
    EXPECT_EQ(
        spelling.Suggestions(QStringLiteral("гипотенза"), SpelledField::Clue),
        (QStringList{QStringLiteral("Гипотенуза"), QStringLiteral("гипотенуза"),
                     QStringLiteral("гипо-тенуза"), QStringLiteral("ёлка"), QStringLiteral("гипотенузе")}));
    // A word the list has no suggestions for gives an empty result.
    EXPECT_TRUE(spelling.Suggestions(QStringLiteral("щщщ"), SpelledField::Clue).empty());
}

TEST(FormSpelling, WithoutADictionaryMarksNothingAndSaysWhatToInstall) {
    // The loader returns null and leaves its reason empty, which is reported as a dictionary not
    // installed. Until Read has run the state is still open, so the message is empty.
    FormSpelling none(nullptr, [](std::string&) { return std::unique_ptr<SpellChecker>(); });
    EXPECT_TRUE(none.Unavailable().isEmpty()) << "nothing said before it is known";
    Read(none);
    EXPECT_EQ(none.state(), FormSpelling::State::Unavailable);
    EXPECT_TRUE(none.Marks(QStringLiteral("живтное"), SpelledField::Clue).empty());
    EXPECT_TRUE(none.Suggestions(QStringLiteral("живтное"), SpelledField::Clue).isEmpty());
    EXPECT_EQ(none.Unavailable(),
              QStringLiteral("Слова с ошибками не подчёркиваются: на компьютере нет русского "
                             "словаря Hunspell — установите пакет hunspell-ru."));

    // Here the loader fails with a reason, which is carried into the message, and the advice
    // becomes to reinstall the package rather than to install it.
    FormSpelling broken(nullptr, [](std::string& why) {
        why = "словарь «/usr/share/hunspell/ru_RU.dic» не читается: нет прав на чтение";
        return std::unique_ptr<SpellChecker>();
    });
    Read(broken);
    EXPECT_TRUE(broken.Unavailable().contains(
        QStringLiteral("нет прав на чтение — переустановите пакет hunspell-ru")))
        << broken.Unavailable().toStdString();
}

TEST(FormLineEdit, DrawsTheMarksUnderTheTextWhichKeepsItsPlace) {
    FormSpelling spelling(nullptr, Giving());
    Read(spelling);
    FormLineEdit marked, plain;
    marked.SetSpelling(&spelling, SpelledField::Clue);
    // Both lines get the same size and text, so whatever differs between their images comes from
    // the marks.
    for (FormLineEdit* line : {&marked, &plain}) {
        line->resize(300, 30);
        line->setText(QStringLiteral("Домашнее живтное, кот"));
    }
    // «кот» is marked because the small word list lacks it. It starts at 18: the second word ends
    // at 16, and a comma and a space follow.
    EXPECT_EQ(marked.SpellMarks(), (std::vector<SpellMark>{{9, 7, Kind::Misspelt}, {18, 3, Kind::Misspelt}}));
    EXPECT_TRUE(marked.toolTip().isEmpty());
    // Both images are brought to one pixel format, so that comparing them compares colours only.
    const QImage withMarks = marked.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage without = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(withMarks.size(), without.size());
    // Every pixel as it was, but for the red of the waves.
    int red = 0, moved = 0;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x) {
            const QColor a = withMarks.pixelColor(x, y), b = without.pixelColor(x, y);
            if (a == b) continue;
            // Red has to exceed both green and blue by more than 40, so a half-blended edge of a
            // wave such as (255, 128, 128) still counts as red. Text that had shifted would differ
            // in black, white or grey, where the channels are equal, and count as moved.
            if (a.red() > a.green() + 40 && a.red() > a.blue() + 40)
                ++red;
            else
                ++moved;
        }
    // Some red must be there, or the check that nothing moved would also pass with no marks drawn
    // at all.
    EXPECT_GT(red, 20);
    EXPECT_EQ(moved, 0);

    marked.setText(QStringLiteral("Домашнее животное"));
    EXPECT_TRUE(marked.SpellMarks().empty());
    // The plain line is given the same new text before it is drawn, so the images match only if no
    // trace of the waves is left.
    EXPECT_EQ(marked.grab().toImage().convertToFormat(QImage::Format_RGB32), [&] {
        plain.setText(marked.text());
        return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }()) << "the marks gone with the word";
}

TEST(FormLineEdit, AnAnswerNotInTheDictionaryGetsADottedGreyLineAndATip) {
    FormSpelling spelling(nullptr, Giving());
    Read(spelling);
    FormLineEdit answer;
    answer.SetSpelling(&spelling, SpelledField::Answer);
    answer.setText(QStringLiteral("гипотенуза"));
    EXPECT_EQ(answer.SpellMarks(), (std::vector<SpellMark>{{0, 10, Kind::NotInDictionary}}));
    EXPECT_EQ(answer.toolTip(),
              QStringLiteral("Слова «гипотенуза» нет в словаре: проверьте его, если это не термин."));
    // A known word must take away both the mark and the tip left by the word before it.
    answer.setText(QStringLiteral("кошка"));
    EXPECT_TRUE(answer.SpellMarks().empty());
    EXPECT_TRUE(answer.toolTip().isEmpty());
}

TEST(FormLineEdit, MarksTheTextShownBeforeTheDictionaryOnceItIsReadAndKeepsTheSelection) {
    FormSpelling spelling(nullptr, Giving());
    FormLineEdit clue;
    clue.SetSpelling(&spelling, SpelledField::Clue);
    clue.setText(QStringLiteral("Домашнее живтное, кот"));
    EXPECT_TRUE(clue.SpellMarks().empty());
    Read(spelling);
    // The text is not set again after Read: the line has to update its marks by itself when the
    // dictionary arrives.
    EXPECT_EQ(clue.SpellMarks(), (std::vector<SpellMark>{{9, 7, Kind::Misspelt}, {18, 3, Kind::Misspelt}}));
    // Drawing the marks again as the cursor moves leaves what is selected.
    clue.setSelection(0, 8);
    // The selection takes 12 characters from position 2 and ends at 13, inside the marked word
    // that runs from 9 to 16, so redrawing that mark could disturb it.
    clue.setSelection(2, 12);
    EXPECT_EQ(clue.selectedText(), QStringLiteral("машнее живтн"));
    EXPECT_EQ(clue.text(), QStringLiteral("Домашнее живтное, кот"));
}

}  // namespace
}  // namespace crossword
