#include "design_font_config.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <QFontDatabase>
#include <QGuiApplication>

#include "atomic_file.h"
#include "bounded_file.h"
#include "program_info.h"

namespace crossword {

namespace {

// The first line of the header, with the program's version: another
// version makes the file anew, by its own rules.
std::string HeaderLine() { return "<!-- crossword fonts " + std::string(ProgramVersion); }
constexpr std::size_t MaxConfigBytes = 256 * 1024;

// The fonts' rendering settings Qt reads from fontconfig's match.
constexpr const char* BoolProperties[] = {FC_ANTIALIAS, FC_HINTING, FC_AUTOHINT, FC_EMBEDDED_BITMAP,
                                          FC_EMBOLDEN};
constexpr const char* IntegerProperties[] = {FC_HINT_STYLE, FC_RGBA, FC_LCD_FILTER};

struct Owned {
    FcPattern* pattern;
    explicit Owned(FcPattern* p) : pattern(p) {}
    ~Owned() {
        if (pattern) FcPatternDestroy(pattern);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};

const FcChar8* Fc(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

std::string FirstLanguage() {
    FcStrSet* langs = FcGetDefaultLangs();
    std::string first;
    if (FcStrList* list = FcStrListCreate(langs)) {
        if (const FcChar8* lang = FcStrListNext(list)) first = reinterpret_cast<const char*>(lang);
        FcStrListDone(list);
    }
    FcStrSetDestroy(langs);
    return first;
}

// The pattern Qt gives fontconfig for the font, substituted by the config's rules.
FcPattern* SubstitutedPattern(FcConfig* config, const DesignFontRequest& request) {
    FcPattern* pattern = FcPatternCreate();
    if (request.Family.empty()) {
        // Qt's default font: no family, the user's language.
        const std::string lang = FirstLanguage();
        if (!lang.empty()) FcPatternAddString(pattern, FC_LANG, Fc(lang));
    } else {
        FcPatternAddString(pattern, FC_FAMILY, Fc(std::string(request.Family)));
    }
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, request.PixelSize);
    FcPatternAddInteger(pattern, FC_WEIGHT, request.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// Text that goes into the XML as it is: no markup characters, nothing that
// ends a comment, nothing invisible.
bool Writable(const std::string& text) {
    if (text.empty() || text.find("--") != std::string::npos) return false;
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7F || c == '<' || c == '>' || c == '&' || c == '"') return false;
    return true;
}

// A file's or folder's stamp: its change time, size and inode, or "-" when it is missing.
std::string StampOf(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return "-";
    std::ostringstream stamp;
    stamp << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec << ':' << st.st_ctim.tv_sec << '.'
          << st.st_ctim.tv_nsec << ':' << st.st_size << ':' << st.st_ino;
    return stamp.str();
}

void AddAll(FcStrList* list, std::set<std::string>& into) {
    if (!list) return;
    while (const FcChar8* s = FcStrListNext(list)) into.insert(reinterpret_cast<const char*>(s));
    FcStrListDone(list);
}

std::string HomeBased(const char* variable, const char* underHome) {
    if (const char* set = std::getenv(variable); set && set[0] == '/') return set;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return {};
    return std::string(home) + underHome;
}

// Where a user's own fontconfig settings and fonts go, and the system's
// fonts beside the packages', there or not: the configuration is made anew
// once one appears.
std::vector<std::string> WatchedPaths() {
    std::vector<std::string> paths{"/usr/local/share/fonts"};
    const std::string data = HomeBased("XDG_DATA_HOME", "/.local/share");
    if (!data.empty()) paths.push_back(data + "/fonts");
    const std::string config = HomeBased("XDG_CONFIG_HOME", "/.config");
    if (!config.empty()) {
        paths.push_back(config + "/fontconfig");
        paths.push_back(config + "/fontconfig/fonts.conf");
        paths.push_back(config + "/fontconfig/conf.d");
    }
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        paths.push_back(std::string(home) + "/.fonts.conf");
        paths.push_back(std::string(home) + "/.fonts.conf.d");
        paths.push_back(std::string(home) + "/.fonts");
    }
    return paths;
}

std::string LanguagesLine() {
    std::string line;
    FcStrSet* langs = FcGetDefaultLangs();
    if (FcStrList* list = FcStrListCreate(langs)) {
        while (const FcChar8* lang = FcStrListNext(list))
            line += std::string(" ") + reinterpret_cast<const char*>(lang);
        FcStrListDone(list);
    }
    FcStrSetDestroy(langs);
    return "languages" + line;
}

// A match's rendering settings as fontconfig edits.
std::string RenderingEdits(FcPattern* match) {
    std::string edits;
    for (const char* object : BoolProperties) {
        FcBool value = FcFalse;
        if (FcPatternGetBool(match, object, 0, &value) == FcResultMatch)
            edits += std::string("    <edit name=\"") + object + "\" mode=\"assign\"><bool>" +
                     (value ? "true" : "false") + "</bool></edit>\n";
    }
    for (const char* object : IntegerProperties) {
        int value = 0;
        if (FcPatternGetInteger(match, object, 0, &value) == FcResultMatch)
            edits += std::string("    <edit name=\"") + object + "\" mode=\"assign\"><int>" +
                     std::to_string(value) + "</int></edit>\n";
    }
    return edits;
}

std::string FolderOf(const std::string& file) { return std::filesystem::path(file).parent_path().string(); }

// The folders of every font of these families, in the order the system's
// configuration lists its fonts: Qt chooses among a family's fonts (the same
// family in two versions, from two packages) by what it is given, and in
// which order, and so chooses as it does with the system's.
std::optional<std::vector<std::string>> FoldersOfFamilies(FcConfig* system,
                                                          const std::map<std::string, double>& families) {
    std::vector<std::string> folders;
    FcFontSet* fonts = FcConfigGetFonts(system, FcSetSystem);
    if (!fonts) return folders;
    for (int i = 0; i < fonts->nfont; ++i) {
        const std::string family = StringOf(fonts->fonts[i], FC_FAMILY);
        if (!families.count(family)) continue;
        const std::string folder = FolderOf(StringOf(fonts->fonts[i], FC_FILE));
        if (!Writable(folder)) return std::nullopt;
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

// For every font of these families, the rendering settings the system's
// configuration gives it, asked as Qt asks when it makes the font's engine:
// by its family, file and index, at the family's size.
std::optional<std::string> RenderingRules(FcConfig* system, const std::map<std::string, double>& families) {
    std::string rules;
    FcFontSet* fonts = FcConfigGetFonts(system, FcSetSystem);
    if (!fonts) return rules;
    std::set<std::string> done;
    for (int i = 0; i < fonts->nfont; ++i) {
        const std::string family = StringOf(fonts->fonts[i], FC_FAMILY),
                          file = StringOf(fonts->fonts[i], FC_FILE);
        const auto size = families.find(family);
        if (size == families.end() || !done.insert(file).second) continue;
        if (!Writable(file)) return std::nullopt;
        int index = 0;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const Owned pattern(FcPatternCreate());
        FcPatternAddString(pattern.pattern, FC_FAMILY, Fc(family));
        FcPatternAddString(pattern.pattern, FC_FILE, Fc(file));
        FcPatternAddInteger(pattern.pattern, FC_INDEX, index);
        FcPatternAddDouble(pattern.pattern, FC_PIXEL_SIZE, size->second);
        FcConfigSubstitute(system, pattern.pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern.pattern);
        // The match of a pattern naming the file is that file's font (the
        // file is what a match weighs first): prepared as a match prepares it.
        const Owned match(FcFontRenderPrepare(system, pattern.pattern, fonts->fonts[i]));
        if (!match.pattern) return std::nullopt;
        rules += "  <match target=\"font\">\n    <test name=\"file\"><string>" + file + "</string></test>\n" +
                 RenderingEdits(match.pattern) + "  </match>\n";
    }
    return rules;
}

}  // namespace

const std::vector<DesignFontRequest>& DesignFontRequests() {
    // The cells' font is 14 points at the design's 96 dpi.
    static const std::vector<DesignFontRequest> requests{
        TitleFontRequest,
        ClueFontRequest,
        CreditFontRequest,
        {"Arial", 19, false, false},             // the row numbers
        {"Arial", 16, true, false},              // the message
        {"Arial", 24, true, false},              // the letter pad
        {"Arial", 14.0 * 96 / 72, true, false},  // the cells
        {"Times New Roman", 21, true, true},     // «по горизонтали»
        {"Sans Serif", 12, false, false},        // Qt's own texts: menus, message boxes
        {"", 12, false, false},                  // Qt's default font
    };
    return requests;
}

std::vector<DesignText> DesignTextsOf(const Puzzle& puzzle, std::u32string_view credit) {
    std::vector<DesignText> texts{{TitleFontRequest, std::u32string(puzzle.Title)},
                                  {CreditFontRequest, std::u32string(credit)}};
    for (int r = 1; r <= RowCount; ++r)
        texts.push_back({ClueFontRequest, std::u32string(puzzle.row(r).Clue)});
    return texts;
}

std::string DesignFontConfigPath() {
    const std::string cache = HomeBased("XDG_CACHE_HOME", "/.cache");
    if (cache.empty()) return {};
    return cache + "/" + std::string(ApplicationId) + "/fonts.conf";
}

std::optional<std::string> DesignFontConfigText(FcConfig* system) {
    std::set<std::string> stamped;  // every file and folder the configuration depends on
    AddAll(FcConfigGetConfigFiles(system), stamped);
    AddAll(FcConfigGetConfigDirs(system), stamped);
    AddAll(FcConfigGetFontDirs(system), stamped);
    for (const std::string& path : WatchedPaths()) stamped.insert(path);

    std::string rules;
    std::map<std::string, double> families;  // each with the size of its first request
    std::set<std::string> aliased;
    std::string defaultFamily;
    for (const DesignFontRequest& request : DesignFontRequests()) {
        const Owned pattern(SubstitutedPattern(system, request));
        FcResult result = FcResultNoMatch;
        const Owned match(FcFontMatch(system, pattern.pattern, &result));
        if (!match.pattern) return std::nullopt;
        const std::string file = StringOf(match.pattern, FC_FILE),
                          family = StringOf(match.pattern, FC_FAMILY);
        if (!Writable(file) || !Writable(family)) return std::nullopt;
        stamped.insert(file);
        families.emplace(family, request.PixelSize);
        if (request.Family.empty()) defaultFamily = family;
        if (!request.Family.empty() && request.Family != family &&
            aliased.insert(std::string(request.Family)).second) {
            if (!Writable(std::string(request.Family))) return std::nullopt;
            rules +=
                "  <match target=\"pattern\">\n    <test name=\"family\"><string>" +
                std::string(request.Family) +
                "</string></test>\n    <edit name=\"family\" mode=\"prepend\" binding=\"same\"><string>" +
                family + "</string></edit>\n  </match>\n";
        }
    }
    const auto rendering = RenderingRules(system, families);
    if (!rendering) return std::nullopt;
    rules += *rendering;
    if (!Writable(defaultFamily)) return std::nullopt;
    // A pattern with no family (Qt's default font), or with none of these,
    // ends with the family the system gives a pattern with none.
    rules += "  <match target=\"pattern\">\n    <edit name=\"family\" mode=\"append_last\"><string>" +
             defaultFamily + "</string></edit>\n  </match>\n";

    std::string text = HeaderLine();
    text += "\n" + LanguagesLine() + "\n";
    for (const std::string& path : stamped) {
        if (!Writable(path)) return std::nullopt;
        text += "stamp " + StampOf(path) + " " + path + "\n";
    }
    text += "-->\n<fontconfig>\n";
    const auto folders = FoldersOfFamilies(system, families);
    if (!folders) return std::nullopt;
    for (const std::string& folder : *folders) text += "  <dir>" + folder + "</dir>\n";
    // Of their fonts, those of the families alone: Qt lists, matches and
    // sorts every font it is given.
    text += "  <selectfont>\n    <rejectfont><pattern></pattern></rejectfont>\n    <acceptfont>\n";
    for (const auto& family : families)
        text += "      <pattern><patelt name=\"family\"><string>" + family.first +
                "</string></patelt></pattern>\n";
    text += "    </acceptfont>\n  </selectfont>\n";
    // In the system's order: fontconfig writes a new cache into the first it may write to.
    FcStrList* cacheDirs = FcConfigGetCacheDirs(system);
    while (const FcChar8* name = cacheDirs ? FcStrListNext(cacheDirs) : nullptr) {
        const std::string dir = reinterpret_cast<const char*>(name);
        if (!Writable(dir)) {
            FcStrListDone(cacheDirs);
            return std::nullopt;
        }
        text += "  <cachedir>" + dir + "</cachedir>\n";
    }
    if (cacheDirs) FcStrListDone(cacheDirs);
    text += rules + "</fontconfig>\n";
    // One that its next start would refuse to read is none (thousands of font folders).
    if (text.size() > MaxConfigBytes) return std::nullopt;
    return text;
}

bool DesignFontConfigCurrent(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    if (!std::getline(lines, line) || line != HeaderLine()) return false;
    if (!std::getline(lines, line) || line != LanguagesLine()) return false;
    bool stamps = false;
    while (std::getline(lines, line)) {
        if (line == "-->") return stamps;
        if (line.rfind("stamp ", 0) != 0) return false;
        const std::size_t space = line.find(' ', 6);
        if (space == std::string::npos) return false;
        if (line.substr(6, space - 6) != StampOf(line.substr(space + 1))) return false;
        stamps = true;
    }
    return false;
}

bool DrawnWithoutFallback(FcConfig* config, const std::vector<DesignText>& texts) {
    for (const DesignText& text : texts) {
        if (text.Text.empty()) continue;
        const Owned pattern(SubstitutedPattern(config, text.Font));
        FcResult result = FcResultNoMatch;
        const Owned match(FcFontMatch(config, pattern.pattern, &result));
        FcCharSet* characters = nullptr;
        if (!match.pattern || FcPatternGetCharSet(match.pattern, FC_CHARSET, 0, &characters) != FcResultMatch)
            return false;
        for (const char32_t c : text.Text)
            if (c != U' ' && !FcCharSetHasChar(characters, c)) return false;
    }
    return true;
}

namespace {

// The game's own configuration, loaded, where it is current; else null.
FcConfig* LoadDesignConfig(const std::string& path) {
    std::string why;
    const auto text = ReadBoundedFile(path, MaxConfigBytes, "это не настройка шрифтов", why);
    if (!text || !DesignFontConfigCurrent(*text)) return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text->c_str()), FcFalse) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void WriteDesignConfig(const std::string& path) {
    const auto text = DesignFontConfigText(FcConfigGetCurrent());
    if (!text) return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!error) WriteFileAtomically(path, *text);  // a cache: the next start makes it again if this fails
}

}  // namespace

namespace {

bool designFontsInUse = false;  // set once, before Qt starts

}  // namespace

bool SetUpDesignFonts(const std::vector<DesignText>& texts) {
    const bool ownSettings = std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH");
    const std::string path = ownSettings ? std::string() : DesignFontConfigPath();
    if (path.empty()) {
        FcInit();
        return false;
    }
    if (FcConfig* config = LoadDesignConfig(path)) {
        if (DrawnWithoutFallback(config, texts) && FcConfigSetCurrent(config)) {
            FcConfigDestroy(config);  // the current configuration holds its own reference
            designFontsInUse = true;
            return true;
        }
        FcConfigDestroy(config);
        FcInit();
        return false;
    }
    FcInit();
    WriteDesignConfig(path);
    return false;
}

namespace {

// The first font with the character in the system's order of fallbacks
// from Qt's own font, the order in which Qt would look with the system's
// configuration; empty for none.
std::string SystemFontFor(FcConfig* system, char32_t c) {
    const Owned pattern(FcPatternCreate());
    const QByteArray family = QGuiApplication::font().family().toUtf8();
    FcPatternAddString(pattern.pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcConfigSubstitute(system, pattern.pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern.pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(system, pattern.pattern, FcFalse, nullptr, &result);
    std::string file;
    for (int i = 0; fonts && i < fonts->nfont && file.empty(); ++i) {
        FcCharSet* has = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch &&
            FcCharSetHasChar(has, c))
            file = StringOf(fonts->fonts[i], FC_FILE);
    }
    if (fonts) FcFontSetDestroy(fonts);
    return file;
}

// Whether a font of the current configuration, or one added to it, has the character.
bool CurrentFontsHave(char32_t c) {
    const Owned pattern(FcPatternCreate());
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern.pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern.pattern, objects);
    FcObjectSetDestroy(objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    return found;
}

}  // namespace

void AddSystemFontsFor(std::u32string_view text) {
    if (!designFontsInUse) return;
    static FcConfig* system = nullptr;  // read once, at the first character that needs it
    static std::set<std::string> added;
    for (const char32_t c : text) {
        if (c <= U' ' || CurrentFontsHave(c)) continue;
        if (!system) system = FcInitLoadConfigAndFonts();
        if (!system) return;
        const std::string file = SystemFontFor(system, c);
        if (!file.empty() && added.insert(file).second)
            QFontDatabase::addApplicationFont(QString::fromLocal8Bit(file.c_str()));
    }
}

}  // namespace crossword
