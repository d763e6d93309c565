// The word assistant's answers: «Подобрать» over a long topic list (the
// rows of a ten-letter keyword filled from 2,000 words), and the keywords
// suggested over the system's Russian dictionary (hunspell-ru's base forms)
// for a list of 200 of its words. Wall time per answer.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "dictionary_words.h"
#include "keyword_suggestions.h"
#include "maker_form.h"
#include "topic_fill.h"
#include "topic_list.h"
#include "utf8.h"

namespace {

// Russian-looking words: letters drawn as often as Russian text has them,
// 4 to 12 of them, the same words on every run.
std::vector<std::u32string> Words(std::size_t count, unsigned seed) {
    const std::u32string common = U"оооооееееааааиииинннтттсссрррвввлллккммддппуяыьгзбчйхжшюцщэфъ";
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> letter(0, common.size() - 1), length(4, 12);
    std::vector<std::u32string> words;
    while (words.size() < count) {
        std::u32string w;
        for (std::size_t n = length(random); n > 0; --n) w += common[letter(random)];
        words.push_back(std::move(w));
    }
    return words;
}

std::string ListText(const std::vector<std::u32string>& words) {
    std::string text;
    for (const std::u32string& w : words) text += crossword::EncodeUtf8(w) + " — описание слова\n";
    return text;
}

void FillTenRowsFromTwoThousandWords(benchmark::State& state) {
    const auto list = crossword::ParseTopicList(ListText(Words(2000, 1)));
    crossword::MakerForm form;
    form.title = U"Тема";
    form.keyword = U"фотосинтез";
    form.spelled = false;
    for (auto _ : state) {
        crossword::MakerForm filled = form;
        benchmark::DoNotOptimize(crossword::FillFromTopics(filled, list));
    }
}
BENCHMARK(FillTenRowsFromTwoThousandWords)->Unit(benchmark::kMillisecond);

void ParseTwoThousandWordList(benchmark::State& state) {
    const std::string text = ListText(Words(2000, 1));
    for (auto _ : state) benchmark::DoNotOptimize(crossword::ParseTopicList(text));
}
BENCHMARK(ParseTwoThousandWordList)->Unit(benchmark::kMillisecond);

void SuggestKeywordsOverTheDictionary(benchmark::State& state) {
    std::vector<std::u32string> words = crossword::DictionaryBaseForms();
    if (words.empty()) {
        state.SkipWithError("no Russian dictionary (hunspell-ru) on this system");
        return;
    }
    // A topic's list: every so many of the dictionary's words, spread over it.
    std::vector<std::u32string> topic;
    for (std::size_t i = 0; i < words.size() && topic.size() < 200; i += words.size() / 200) topic.push_back(words[i]);
    const auto list = crossword::ParseTopicList(ListText(topic));
    const crossword::WordTable dictionary(std::move(words));
    for (auto _ : state) benchmark::DoNotOptimize(crossword::SuggestKeywords(list, &dictionary));
}
BENCHMARK(SuggestKeywordsOverTheDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
