// Wall time of the spelling of the crossword maker's form on the system's
// Russian Hunspell dictionary (hunspell-ru), on the widest crossword a file
// may have (ten answers, ten clues near the longest that fit): the whole
// form spelt with no word looked up before, the whole form again after a
// keystroke, and the one line a keystroke changes, its marks drawn. Then,
// for reference, reading the dictionary (done off the window's thread) and
// its base forms for the keyword's suggestions.
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include "dictionary_words.h"
#include "form_line_edit.h"
#include "form_spelling.h"
#include "hunspell_checker.h"
#include "maker_document.h"
#include "offscreen_benchmarks.h"
#include "qt_text.h"

namespace {

using namespace crossword;

bool failed = false;

std::string WidestCrosswordText() { return FileBytes(WIDEST_CROSSWORD); }

std::shared_ptr<const SpellChecker> SystemDictionary() {
    static const std::shared_ptr<const SpellChecker> checker = [] {
        std::string why;
        const auto files = FindRussianDictionary();
        std::shared_ptr<const SpellChecker> read = files ? HunspellChecker::Load(*files, why) : nullptr;
        if (!read) {
            std::fprintf(stderr, "spelling_time: no Russian dictionary: %s\n",
                         why.empty() ? "install hunspell-ru" : why.c_str());
            failed = true;
        }
        return read;
    }();
    return checker;
}

// The system's dictionary, read once for all the benchmarks.
class Shared : public SpellChecker {
public:
    bool Knows(std::string_view word) const override { return SystemDictionary()->Knows(word); }
    std::vector<std::string> Suggestions(std::string_view word) const override {
        return SystemDictionary()->Suggestions(word);
    }
};

// The form's spelling ready, nothing looked up yet.
std::unique_ptr<FormSpelling> ReadySpelling() {
    auto spelling =
        std::make_unique<FormSpelling>(nullptr, [](std::string&) { return std::make_unique<Shared>(); });
    spelling->Load();
    if (!QTest::qWaitFor([&] { return spelling->state() != FormSpelling::State::Loading; })) failed = true;
    return spelling;
}

struct FormTexts {
    std::vector<QString> answers, clues;
    FormTexts() {
        const MakerDocument document = MakerDocument::FromFileText(WidestCrosswordText());
        for (int r = 1; r <= RowCount; ++r) {
            answers.push_back(ToQString(document.Row(r).answer));
            clues.push_back(ToQString(document.Row(r).clue));
        }
    }
};

std::size_t SpellForm(FormSpelling& spelling, const FormTexts& form) {
    std::size_t marks = 0;
    for (const QString& answer : form.answers) marks += spelling.Marks(answer, SpelledField::Answer).size();
    for (const QString& clue : form.clues) marks += spelling.Marks(clue, SpelledField::Clue).size();
    return marks;
}

int Words(const FormTexts& form) {
    int words = static_cast<int>(form.answers.size());
    for (const QString& clue : form.clues)
        words += static_cast<int>(clue.split(u' ', Qt::SkipEmptyParts).size());
    return words;
}

void SpellWholeFormFirstTime(benchmark::State& state) {
    if (!SystemDictionary()) return state.SkipWithError("no dictionary");
    const FormTexts form;
    for (auto _ : state) {
        state.PauseTiming();
        auto spelling = ReadySpelling();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SpellForm(*spelling, form));
        state.PauseTiming();
        spelling.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = Words(form);
}
BENCHMARK(SpellWholeFormFirstTime)->Unit(benchmark::kMillisecond);

// A keystroke in row 10's clue, its last letter deleted and typed again in
// turn, and every field of the form spelt again.
void SpellWholeFormAfterKeystroke(benchmark::State& state) {
    if (!SystemDictionary()) return state.SkipWithError("no dictionary");
    FormTexts form;
    auto spelling = ReadySpelling();
    SpellForm(*spelling, form);
    const QString whole = form.clues.back(), shorter = whole.chopped(1);
    bool deleted = false;
    for (auto _ : state) {
        deleted = !deleted;
        form.clues.back() = deleted ? shorter : whole;
        benchmark::DoNotOptimize(SpellForm(*spelling, form));
    }
    state.counters["words"] = Words(form);
}
BENCHMARK(SpellWholeFormAfterKeystroke)->Unit(benchmark::kMillisecond);

// What the maker does: only the line whose text changed spells again and
// draws its marks. Row 1's clue, whose words are all known but one typed
// wrong in turn.
void SpellKeystrokeInClueLine(benchmark::State& state) {
    if (!SystemDictionary()) return state.SkipWithError("no dictionary");
    const FormTexts form;
    auto spelling = ReadySpelling();
    FormLineEdit line;
    line.resize(600, 30);
    line.SetSpelling(spelling.get(), SpelledField::Clue);
    const QString right = form.clues.front(), wrong = QString(right).replace(u'ш', u'щ');
    bool misspelt = false;
    for (auto _ : state) {
        misspelt = !misspelt;
        line.setText(misspelt ? wrong : right);
    }
    failed = failed || line.SpellMarks().empty() == misspelt;
}
BENCHMARK(SpellKeystrokeInClueLine)->Unit(benchmark::kMicrosecond);

void ReadDictionary(benchmark::State& state) {
    const auto files = FindRussianDictionary();
    if (!files) return state.SkipWithError("no dictionary");
    for (auto _ : state) {
        std::string why;
        benchmark::DoNotOptimize(HunspellChecker::Load(*files, why));
    }
}
BENCHMARK(ReadDictionary)->Unit(benchmark::kMillisecond);

void ReadBaseForms(benchmark::State& state) {
    const auto files = FindRussianDictionary();
    if (!files) return state.SkipWithError("no dictionary");
    std::size_t count = 0;
    for (auto _ : state) {
        std::string why;
        count = DictionaryBaseForms(*files, why).size();
    }
    state.counters["words"] = static_cast<double>(count);
}
BENCHMARK(ReadBaseForms)->Unit(benchmark::kMillisecond);

}  // namespace

// Fails when there is no Russian dictionary to measure, or the line's marks
// were not what its text should have.
int main(int argc, char* argv[]) { return RunOffscreenBenchmarks<QApplication>(argc, argv, failed); }
