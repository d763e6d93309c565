#include "form_spelling.h"

#include <QSet>

#include <algorithm>

#include "hunspell_checker.h"
#include "maker_keyword.h"
#include "pupil_name.h"
#include "puzzle.h"

namespace crossword {

namespace {

constexpr char16_t Stress = u'\u0301';  // the combining acute a teacher may put over a vowel

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == Stress; }

// A run of letters and digits, hyphens inside it joining its parts
// («северо-запад»), from `start`; its end.
qsizetype WordEnd(const QString& text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size()) {
        if (IsWordCharacter(text[end])) {
            ++end;
        } else if (text[end] == u'-' && end + 1 < text.size() && IsWordCharacter(text[end + 1])) {
            end += 2;
        } else {
            break;
        }
    }
    return end;
}

// The word as it is looked up: without stress marks; empty when it is not
// one to look up: a single letter, an abbreviation in capitals, a word with
// a digit or without a Russian letter. A Russian word with a Latin letter
// in it (a key of the other layout) is looked up, and known by no dictionary.
QString CheckedWord(QStringView word) {
    QString looked;
    int letters = 0, russian = 0, capitals = 0;
    for (QChar c : word) {
        if (c == Stress) continue;
        if (c.isDigit()) return {};
        if (c != u'-') {
            ++letters;
            russian += IsRussianLetter(c.unicode()) ? 1 : 0;
            capitals += c.isUpper() ? 1 : 0;
        }
        looked += c;
    }
    if (russian == 0 || letters < 2 || capitals == letters) return {};
    return looked;
}

bool IsAnswerWord(const QString& word) {
    return word.size() >= 2 &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return IsEntryLetter(c.unicode()); });
}

// As the form folds an answer's letters.
QString FoldedAnswer(const QString& word) {
    std::u32string letters = word.toStdU32String();
    for (char32_t& c : letters) c = FoldLetter(c);
    return QString::fromStdU32String(letters);
}

}  // namespace

FormSpelling::FormSpelling(QObject* parent, Loader loader) : QObject(parent), loader_(std::move(loader)) {}

FormSpelling::~FormSpelling() {
    if (loading_.joinable()) loading_.join();
}

void FormSpelling::Load() {
    if (state_ != State::NotStarted) return;
    state_ = State::Loading;
    Loader loader = loader_;
    if (!loader) {
        // Looked for here: the environment is read on this thread alone.
        loader = [files = FindRussianDictionary()](std::string& why) -> std::unique_ptr<SpellChecker> {
            if (!files) return nullptr;  // no `why`: Unavailable names the package
            return HunspellChecker::Load(*files, why);
        };
    }
    // The thread only reads the files and hands the dictionary over; this
    // object outlives it (the destructor waits), and so does the event it posts.
    loading_ = std::thread([this, loader = std::move(loader)] {
        std::string why;
        std::shared_ptr<const SpellChecker> checker = loader(why);
        QMetaObject::invokeMethod(
            this, [this, checker, why = QString::fromStdString(why)] { Take(checker, why); },
            Qt::QueuedConnection);
    });
}

void FormSpelling::Take(std::shared_ptr<const SpellChecker> checker, const QString& why) {
    if (loading_.joinable()) loading_.join();
    checker_ = std::move(checker);
    state_ = checker_ ? State::Ready : State::Unavailable;
    if (!checker_)
        unavailable_ =
            why.isEmpty()
                ? QStringLiteral(
                      "Слова с ошибками не подчёркиваются: на компьютере нет русского словаря "
                      "Hunspell — установите пакет hunspell-ru.")
                : QStringLiteral("Слова с ошибками не подчёркиваются: %1 — переустановите пакет hunspell-ru.")
                      .arg(why);
    for (auto& known : known_) known.clear();
    emit ready();
}

bool FormSpelling::Knows(const QString& word, SpelledField field) {
    QHash<QString, bool>& known = known_[field == SpelledField::Answer ? 0 : 1];
    if (const auto found = known.constFind(word); found != known.cend()) return *found;
    bool knows = checker_->Knows(word.toStdString());
    if (!knows && field == SpelledField::Answer) {
        // The form has answers in lowercase: a name's or an abbreviation's too.
        QString name = word;
        name[0] = name[0].toUpper();
        knows = checker_->Knows(name.toStdString()) ||
                (word.size() <= 5 && checker_->Knows(word.toUpper().toStdString()));
    }
    if (known.size() >= MaxCachedWords) known.clear();
    known.insert(word, knows);
    return knows;
}

std::vector<SpellMark> FormSpelling::Marks(const QString& text, SpelledField field) {
    std::vector<SpellMark> marks;
    if (!checker_) return marks;
    if (field == SpelledField::Answer) {
        if (IsAnswerWord(text) && !Knows(text, field))
            marks.push_back({0, static_cast<int>(text.size()), SpellMark::Kind::NotInDictionary});
        return marks;
    }
    for (qsizetype i = 0; i < text.size();) {
        if (!IsWordCharacter(text[i]) || text[i] == Stress) {
            ++i;
            continue;
        }
        const qsizetype end = WordEnd(text, i);
        const QString word = CheckedWord(QStringView(text).sliced(i, end - i));
        if (!word.isEmpty() && !Knows(word, field))
            marks.push_back({static_cast<int>(i), static_cast<int>(end - i), SpellMark::Kind::Misspelt});
        i = end;
    }
    return marks;
}

QStringList FormSpelling::Suggestions(const QString& word, SpelledField field) const {
    QStringList offered;
    if (!checker_) return offered;
    QString looked = word;
    looked.remove(Stress);
    QSet<QString> seen{looked};
    for (const std::string& s : checker_->Suggestions(looked.toStdString())) {
        QString suggestion = QString::fromStdString(s);
        if (field == SpelledField::Answer) {
            suggestion = FoldedAnswer(suggestion);
            if (!IsAnswerWord(suggestion)) continue;
        }
        if (suggestion.isEmpty() || seen.contains(suggestion)) continue;
        seen.insert(suggestion);
        offered << suggestion;
        if (offered.size() == MaxSuggestions) break;
    }
    return offered;
}

}  // namespace crossword
