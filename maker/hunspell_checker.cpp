/*
 * Finds a Russian Hunspell dictionary on the system, loads it and answers questions about words in
 * UTF-8. FindRussianDictionary picks the files, Load reads the encoding named in the .aff file and
 * refuses one that lacks Russian letters, and the checker keeps that encoding beside the Hunspell
 * object. Words are converted to the dictionary's encoding on the way in, and suggestions back to
 * UTF-8 on the way out.
 */
#include "hunspell_checker.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "bounded_file.h"
#include "utf8.h"

namespace crossword {

namespace {

// The probe for ForRussian. «ё» and «Ё» are listed in their places, as an encoding has to hold
// them too.
const char32_t RussianAlphabet[] = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

// Splits a colon-separated list and skips empty entries: "/a::/b" with the suffix "/hunspell" adds
// /a/hunspell and /b/hunspell.
void AddSplit(std::vector<std::string>& folders, const char* list, const std::string& suffix) {
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty()) folders.push_back(std::string(folder) + suffix);
        // The test for npos ends the loop: npos + 1 wraps to 0, and substr(0) would give the same
        // rest for ever.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
}

// With the error_code overload a path that cannot be examined gives false instead of an exception.
bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

// The order is the order of search. CROSSWORD_DICTIONARY_DIR, when set and not empty, replaces the
// other folders; otherwise those of DICPATH come first, taken as they are, then the hunspell
// folder of each data directory, then the myspell ones.
std::vector<std::string> DictionaryFolders() {
    std::vector<std::string> folders;
    if (const char* own = std::getenv("CROSSWORD_DICTIONARY_DIR"); own && *own) {
        folders.emplace_back(own);
        return folders;
    }
    if (const char* path = std::getenv("DICPATH")) AddSplit(folders, path, "");
    const char* data = std::getenv("XDG_DATA_DIRS");
    AddSplit(folders, data && *data ? data : "/usr/local/share:/usr/share", "/hunspell");
    folders.emplace_back("/usr/share/myspell");
    folders.emplace_back("/usr/share/myspell/dicts");
    return folders;
}

// Both files must be in one folder; a folder with only one of them is passed over.
std::optional<DictionaryFiles> FindRussianDictionary() {
    for (const std::string& folder : DictionaryFolders()) {
        DictionaryFiles files{folder + "/ru_RU.aff", folder + "/ru_RU.dic"};
        if (IsRegularFile(files.aff) && IsRegularFile(files.dic)) return files;
    }
    return std::nullopt;
}

// Returns the name on the first SET line that has one: "SET KOI8-R" gives "KOI8-R", a carriage
// return at the end left out. A byte order mark is dropped first, or a SET on the first line would
// not be recognised. Without such a line the answer is Hunspell's default.
std::string AffixEncoding(std::string_view aff) {
    if (aff.starts_with("\xEF\xBB\xBF")) aff.remove_prefix(3);
    while (!aff.empty()) {
        const std::size_t end = aff.find('\n');
        std::string_view line = aff.substr(0, end);
        aff = end == std::string_view::npos ? std::string_view() : aff.substr(end + 1);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        line.remove_prefix(first);
        // The size is tested before line[3] is read, and the blank there keeps a longer word that
        // begins with SET from matching.
        if (!line.starts_with("SET") || line.size() < 4 || (line[3] != ' ' && line[3] != '\t')) continue;
        line.remove_prefix(3);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) continue;
        line.remove_prefix(start);
        return std::string(line.substr(0, line.find_first_of(" \t\r")));
    }
    return "ISO8859-1";
}

std::optional<DictionaryEncoding> DictionaryEncoding::ForRussian(const std::string& name) {
    if (name == "UTF-8" || name == "utf-8") return DictionaryEncoding("");
    // Hunspell's name for it; Qt's converters know it as windows-1251.
    const std::string qtName = name == "microsoft-cp1251" ? "windows-1251" : name;
    QStringEncoder encoder(qtName.c_str());
    if (!encoder.isValid()) return std::nullopt;
    // Storing the result in a QByteArray is what runs the conversion, so hasError has an answer
    // only after this line, though the bytes go unused. ISO8859-1 is a valid name but fails here,
    // having no Cyrillic.
    const QByteArray letters = encoder.encode(QString::fromStdU32String(RussianAlphabet));
    if (encoder.hasError()) return std::nullopt;
    return DictionaryEncoding(qtName);
}

std::optional<std::string> DictionaryEncoding::FromUtf8(std::string_view utf8) const {
    if (IsUtf8()) return std::string(utf8);
    // Made anew for each call, since an encoder keeps its error state from one text to the next.
    QStringEncoder encoder(qtName_.c_str());
    const QByteArray bytes = encoder.encode(ToQString(utf8));
    if (encoder.hasError()) return std::nullopt;
    return bytes.toStdString();
}

std::string DictionaryEncoding::ToUtf8(std::string_view bytes) const {
    if (IsUtf8()) return std::string(bytes);
    QStringDecoder decoder(qtName_.c_str());
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}

// Gives null with the reason in `why` when a file cannot be read or the encoding does not suit.
std::unique_ptr<HunspellChecker> HunspellChecker::Load(const DictionaryFiles& files, std::string& why) {
    // Hunspell opens the files itself: they are read here first as any
    // input is, so that it is given only regular files of a dictionary's size.
    std::string problem;
    const auto aff = ReadBoundedFile(files.aff, MaxDictionaryFileBytes, "это не словарь", problem);
    // The .dic file is read only if the .aff file was, so `problem` is about the first that
    // failed, and a null aff tells which one to name.
    if (!aff || !ReadBoundedFile(files.dic, MaxDictionaryFileBytes, "это не словарь", problem)) {
        why = "словарь «" + (aff ? files.dic : files.aff) + "» не читается: " + problem;
        return nullptr;
    }
    const std::string name = AffixEncoding(*aff);
    auto encoding = DictionaryEncoding::ForRussian(name);
    if (!encoding) {
        why = "словарь «" + files.dic + "» записан в кодировке " + name + ", в которой нет русских букв";
        return nullptr;
    }
    auto hunspell = std::make_unique<Hunspell>(files.aff.c_str(), files.dic.c_str());
    return std::unique_ptr<HunspellChecker>(new HunspellChecker(std::move(hunspell), std::move(*encoding)));
}

HunspellChecker::HunspellChecker(std::unique_ptr<Hunspell> hunspell, DictionaryEncoding encoding)
    : hunspell_(std::move(hunspell)), encoding_(std::move(encoding)) {}

// Defined here, where Hunspell is a complete type, as unique_ptr needs to delete it.
HunspellChecker::~HunspellChecker() = default;

// A word the dictionary's encoding cannot express counts as unknown, without asking Hunspell.
bool HunspellChecker::KnowsAsWritten(std::u32string_view word) const {
    const auto bytes = encoding_.FromUtf8(EncodeUtf8(word));
    return bytes && hunspell_->spell(*bytes);
}

bool HunspellChecker::Knows(std::string_view utf8Word) const {
    const auto word = DecodeUtf8(utf8Word);
    if (!word || word->empty()) return false;
    if (KnowsAsWritten(*word)) return true;
    // The dictionary may have the word only with «ё»: each «е» of the first
    // five (a word has one «ё», rarely two) is tried as one.
    std::vector<std::size_t> es;
    for (std::size_t i = 0; i < word->size() && es.size() < 5; ++i)
        if ((*word)[i] == U'е' || (*word)[i] == U'Е') es.push_back(i);
    // Each bit of mask stands for one «е» found; mask 0, the word as written, was tried above. In
    // «зеленый» the letters are at 1 and 3: mask 1 gives «зёленый», mask 2 «зелёный», which a
    // dictionary may have. Five letters make 31 variants at most.
    for (unsigned mask = 1; mask < (1u << es.size()); ++mask) {
        std::u32string variant = *word;
        for (std::size_t j = 0; j < es.size(); ++j)
            if (mask & (1u << j)) variant[es[j]] = variant[es[j]] == U'е' ? U'ё' : U'Ё';
        if (KnowsAsWritten(variant)) return true;
    }
    return false;
}

std::vector<std::string> HunspellChecker::Suggestions(std::string_view utf8Word) const {
    const auto bytes = encoding_.FromUtf8(utf8Word);
    // For a UTF-8 dictionary FromUtf8 passes the bytes on unchecked, so DecodeUtf8 is what turns
    // down malformed input.
    if (!bytes || !DecodeUtf8(utf8Word)) return {};
    std::vector<std::string> suggestions = hunspell_->suggest(*bytes);
    for (std::string& s : suggestions) s = encoding_.ToUtf8(s);
    return suggestions;
}

}  // namespace crossword
