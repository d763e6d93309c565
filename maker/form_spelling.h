// The spelling of the maker's form: which words of its answers and clues
// the dictionary does not know, and what it offers instead. The dictionary
// is read on a thread of its own once the window is up; until then, and
// without one, nothing is marked. Each word's look-up is kept, so that a
// keystroke looks up only the words it changed.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "spell_checker.h"

namespace crossword {

// A word of a field's text that the dictionary does not know.
struct SpellMark {
    // Misspelt: a clue's word, underlined in red, with suggestions.
    // NotInDictionary: an answer, which may well be a subject's term that no
    // dictionary has: only a quiet hint, never a mistake of the form.
    enum class Kind { Misspelt, NotInDictionary };
    int start = 0;  // in the text's QString positions, as the line's cursor counts
    int length = 0;
    Kind kind = Kind::Misspelt;
    bool operator==(const SpellMark&) const = default;
};

enum class SpelledField { Answer, Clue };

class FormSpelling : public QObject {
    Q_OBJECT
public:
    // Reads a dictionary, or says why it cannot (in Russian) and gives none;
    // called on the thread that reads it.
    using Loader = std::function<std::unique_ptr<SpellChecker>(std::string& why)>;

    // Without a loader, the system's Russian Hunspell dictionary
    // (FindRussianDictionary, looked for as Load is called).
    explicit FormSpelling(QObject* parent = nullptr, Loader loader = {});
    ~FormSpelling() override;  // waits for a dictionary still being read

    enum class State { NotStarted, Loading, Ready, Unavailable };
    // Starts reading the dictionary on a thread of its own; calls after the
    // first do nothing. ready() comes once it is read, or found missing.
    void Load();
    State state() const { return state_; }
    // Why nothing is marked, in one sentence for the help, with what to
    // install; empty while there is a dictionary, or may be.
    QString Unavailable() const { return unavailable_; }

    // The words of the text that the dictionary does not know, from the
    // left. A clue: each Russian word of two letters or more (Misspelt), a
    // Latin letter typed into one too; words of Latin letters, words with
    // digits and abbreviations in capitals are passed over. An answer: the whole answer (NotInDictionary) when it
    // is of lowercase Russian letters, as the form wants it, known also as a
    // name («москва») or an abbreviation («днк»). None until ready.
    std::vector<SpellMark> Marks(const QString& text, SpelledField field);
    // The dictionary's words for the word, at most MaxSuggestions, each once
    // and never the word itself; for an answer, only those an answer can be,
    // folded as the form folds it (lowercase, «ё» as «е»).
    QStringList Suggestions(const QString& word, SpelledField field) const;
    static constexpr int MaxSuggestions = 7;

signals:
    void ready();

private:
    bool Knows(const QString& word, SpelledField field);
    void Take(std::shared_ptr<const SpellChecker> checker, const QString& why);

    Loader loader_;
    State state_ = State::NotStarted;
    QString unavailable_;
    std::shared_ptr<const SpellChecker> checker_;
    std::thread loading_;
    // Each word's look-up, by field (an answer's rules are its own); a
    // lesson's words are a few hundred, and the cache starts again past this.
    static constexpr qsizetype MaxCachedWords = 10000;
    std::array<QHash<QString, bool>, 2> known_;
};

}  // namespace crossword
