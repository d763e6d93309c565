// The game's own font configuration: made from the system's, used while
// the files it was made from stay as they were, and drawing the window
// exactly as the system's configuration does; a text that needs a font the
// design fonts are not takes the system's configuration and its fallbacks.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "design_font_config.h"
#include "design_fonts.h"
#include "text_fit.h"

namespace crossword {
namespace {

// A configuration loaded from its text.
FcConfig* Loaded(const std::string& text) {
    FcConfig* config = FcConfigCreate();
    EXPECT_TRUE(
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue));
    EXPECT_TRUE(FcConfigBuildFonts(config));
    return config;
}

// What fontconfig makes of a request: the font file and the rendering
// settings Qt reads, as one line.
std::string Resolved(FcConfig* config, const DesignFontRequest& request) {
    FcPattern* pattern = FcPatternCreate();
    if (!request.Family.empty())
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(std::string(request.Family).c_str()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, request.PixelSize);
    FcPatternAddInteger(pattern, FC_WEIGHT, request.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return "no font";
    FcPatternDel(match, FC_CHARSET);
    FcPatternDel(match, FC_LANG);
    const FcChar8* wanted[] = {reinterpret_cast<const FcChar8*>(FC_FILE),
                               reinterpret_cast<const FcChar8*>(FC_FAMILY),
                               reinterpret_cast<const FcChar8*>(FC_STYLE)};
    std::string line;
    for (const FcChar8* object : wanted) {
        FcChar8* value = nullptr;
        if (FcPatternGetString(match, reinterpret_cast<const char*>(object), 0, &value) == FcResultMatch)
            line += reinterpret_cast<const char*>(value) + std::string(" ");
    }
    for (const char* object : {FC_ANTIALIAS, FC_HINTING, FC_AUTOHINT, FC_EMBEDDED_BITMAP}) {
        FcBool value = FcFalse;
        line += std::string(object) + "=" +
                (FcPatternGetBool(match, object, 0, &value) == FcResultMatch ? std::to_string(value) : "-") +
                " ";
    }
    for (const char* object : {FC_HINT_STYLE, FC_RGBA, FC_LCD_FILTER}) {
        int value = 0;
        line +=
            std::string(object) + "=" +
            (FcPatternGetInteger(match, object, 0, &value) == FcResultMatch ? std::to_string(value) : "-") +
            " ";
    }
    FcPatternDestroy(match);
    return line;
}

TEST(DesignFontConfig, ResolvesEveryFontTheWindowsAskForAsTheSystemDoes) {
    FcConfig* system = FcInitLoadConfigAndFonts();
    const auto text = DesignFontConfigText(system);
    ASSERT_TRUE(text);
    FcConfig* own = Loaded(*text);
    for (const DesignFontRequest& request : DesignFontRequests())
        EXPECT_EQ(Resolved(own, request), Resolved(system, request))
            << "«" << request.Family << "» at " << request.PixelSize << " px";
    FcConfigDestroy(own);
    FcConfigDestroy(system);
}

// Each as the design's QFont asks for it.
TEST(DesignFontConfig, AsksForTheDesignsFonts) {
    auto asked = [](const QFont& font) {
        for (const DesignFontRequest& r : DesignFontRequests())
            if (QString::fromUtf8(r.Family.data(), static_cast<qsizetype>(r.Family.size())) ==
                    font.family() &&
                r.PixelSize == font.pixelSize() && r.Bold == font.bold() && r.Italic == font.italic())
                return true;
        return false;
    };
    for (const QFont& font : {TitleFont(), CreditFont(), ClueLineFont(), Arial(19), Arial(16),
                              Arial(16, true), Arial(24, true), TimesBoldItalic(21)})
        EXPECT_TRUE(asked(font)) << font.family().toStdString() << " " << font.pixelSize();
}

class TemporaryHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        config_ = home_.filePath(QStringLiteral("config"));
        cache_ = home_.filePath(QStringLiteral("cache"));
        QDir().mkpath(config_);
        QDir().mkpath(cache_);
    }
    // A teacher's own fontconfig settings, as the system reads them.
    void WriteUserSettings(const QByteArray& rules) {
        QDir().mkpath(config_ + QStringLiteral("/fontconfig"));
        QFile file(config_ + QStringLiteral("/fontconfig/fonts.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
            "\"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n" +
            rules + "</fontconfig>\n");
    }

    QTemporaryDir home_;
    QString config_, cache_;
};

using DesignFontConfigStamps = TemporaryHome;

TEST_F(DesignFontConfigStamps, AreCurrentUntilAFileTheConfigurationWasMadeFromChanges) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config_.toLocal8Bit());
    FcConfig* system = FcInitLoadConfigAndFonts();
    const auto text = DesignFontConfigText(system);
    FcConfigDestroy(system);
    ASSERT_TRUE(text);
    EXPECT_TRUE(DesignFontConfigCurrent(*text));

    // Written by another version of the program, or cut short.
    std::string otherVersion = *text;
    otherVersion.replace(0, otherVersion.find('\n'), "<!-- crossword fonts 0");
    EXPECT_FALSE(DesignFontConfigCurrent(otherVersion));
    EXPECT_FALSE(DesignFontConfigCurrent(text->substr(0, text->find("-->"))));
    EXPECT_FALSE(DesignFontConfigCurrent(""));

    // The teacher's own settings, which did not exist, appear.
    WriteUserSettings("");
    EXPECT_FALSE(DesignFontConfigCurrent(*text));
    qputenv("XDG_CONFIG_HOME", saved);
}

FcConfig* OwnConfig() {
    FcConfig* system = FcInitLoadConfigAndFonts();
    const auto text = DesignFontConfigText(system);
    FcConfigDestroy(system);
    return text ? Loaded(*text) : nullptr;
}

struct CoveredText {
    const char* name;
    std::u32string text;
    bool withoutFallback;  // every character in the Liberation fonts
};

void PrintTo(const CoveredText& c, std::ostream* out) { *out << c.name; }

class ClueText : public ::testing::TestWithParam<CoveredText> {};

TEST_P(ClueText, IsDrawnWithoutFallbackExactlyWhenTheDesignFontHasEveryCharacter) {
    FcConfig* own = OwnConfig();
    ASSERT_TRUE(own);
    EXPECT_EQ(DrawnWithoutFallback(own, {{ClueFontRequest, GetParam().text}}), GetParam().withoutFallback);
    FcConfigDestroy(own);
}

INSTANTIATE_TEST_SUITE_P(Table, ClueText,
                         ::testing::Values(CoveredText{"cyrillic", U"Прямой угол — 90°.", true},
                                           CoveredText{"greek", U"Угол α, β и γ; число π.", true},
                                           CoveredText{"arrows", U"Сила → ускорение ↑", true},
                                           CoveredText{"check_mark", U"Верно ✓", false},
                                           CoveredText{"double_arrow", U"Отсюда ⇒ вывод", false},
                                           CoveredText{"contour_integral", U"Интеграл ∮", false},
                                           CoveredText{"emoji", U"Смайлик 😀", false},
                                           CoveredText{"private_use", U"Знак \uE000", false}));

// The program's helper that draws the window (form_picture.cpp).
struct Picture {
    QString fonts;  // "game" or "system"
    int notdef = -1;
    int noticeNotdef = -1;
    QImage image;
    QImage preview;
};

class GameWindow : public TemporaryHome {
protected:
    Picture Draw(const char* mode, const QString& clue, const QString& name,
                 const QProcessEnvironment& extra = QProcessEnvironment(),
                 const QString& notice = QString()) {
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache_);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_);
        environment.remove(QStringLiteral("FONTCONFIG_FILE"));
        environment.remove(QStringLiteral("FONTCONFIG_PATH"));
        for (const QString& key : extra.keys()) environment.insert(key, extra.value(key));
        helper.setProcessEnvironment(environment);
        const QString out = home_.filePath(name + QStringLiteral(".png"));
        QStringList arguments{QString::fromLatin1(mode), out};
        if (!clue.isEmpty() || !notice.isEmpty()) arguments << clue;
        if (!notice.isEmpty()) arguments << notice;
        helper.start(QStringLiteral(FORM_PICTURE), arguments);
        EXPECT_TRUE(helper.waitForFinished(30'000));
        EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
        Picture picture;
        for (const QByteArray& line : helper.readAllStandardOutput().split('\n')) {
            if (line.startsWith("fonts: ")) picture.fonts = QString::fromLatin1(line.mid(7));
            if (line.startsWith("notdef: ")) picture.notdef = line.mid(8).toInt();
            if (line.startsWith("notice notdef: ")) picture.noticeNotdef = line.mid(15).toInt();
        }
        picture.image = QImage(out);
        picture.preview = QImage(home_.filePath(name + QStringLiteral("-preview.png")));
        return picture;
    }
};

// How many pixels of two pictures of the same size differ.
int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int different = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            different += x.pixel(column, row) != y.pixel(column, row) ? 1 : 0;
    return different;
}

struct Clue {
    const char* name;
    const char* clue;  // empty: the built-in crossword
    bool gameFonts;    // drawn with the game's own configuration
};

void PrintTo(const Clue& c, std::ostream* out) { *out << c.name; }

class GameWindowClue : public GameWindow, public ::testing::WithParamInterface<Clue> {};

TEST_P(GameWindowClue, IsDrawnPixelForPixelAsWithTheSystemsConfigurationAndLosesNoGlyph) {
    const Clue& c = GetParam();
    const QString clue = QString::fromUtf8(c.clue);
    const Picture system = Draw("system", clue, QStringLiteral("system"));
    // The first start makes the configuration, with the system's; the next uses it.
    const Picture first = Draw("game", clue, QStringLiteral("first"));
    const Picture game = Draw("game", clue, QStringLiteral("game"));
    EXPECT_EQ(system.fonts, QStringLiteral("system"));
    EXPECT_EQ(first.fonts, QStringLiteral("system"));
    EXPECT_EQ(game.fonts, c.gameFonts ? QStringLiteral("game") : QStringLiteral("system"));
    EXPECT_EQ(DifferentPixels(game.image, system.image), 0);
    EXPECT_EQ(DifferentPixels(first.image, system.image), 0);
    // Every character has its glyph, in the design font or a fallback of the system's.
    EXPECT_EQ(game.notdef, system.notdef);
    if (std::string(c.name) != "emoji") {
        EXPECT_EQ(game.notdef, 0);
    }
    // The maker's preview, built once it is asked for, is the window itself.
    if (!clue.isEmpty()) {
        EXPECT_EQ(DifferentPixels(system.preview, system.image), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GameWindowClue,
                         ::testing::Values(Clue{"built_in", "", true},
                                           Clue{"cyrillic", "Прямой угол — это 90°.", true},
                                           Clue{"greek_and_arrows", "Угол α → β, а π ≈ 3,14.", true},
                                           Clue{"symbols", "Знак ✓ и стрелка ⇒ и ∮.", false},
                                           // No font of this computer may have it: a box either way.
                                           Clue{"emoji", "Смайлик 😀.", false}));

TEST_F(GameWindow, IsDrawnWithATeachersOwnFontSettingsAsTheSystemDrawsIt) {
    const Picture before = Draw("system", QString(), QStringLiteral("before"));
    WriteUserSettings(
        "<match target=\"font\"><edit name=\"hintstyle\" "
        "mode=\"assign\"><const>hintfull</const></edit></match>\n"
        "<alias><family>Times New Roman</family><prefer><family>DejaVu Serif</family></prefer></alias>\n");
    const Picture system = Draw("system", QString(), QStringLiteral("system"));
    Draw("game", QString(), QStringLiteral("first"));
    const Picture game = Draw("game", QString(), QStringLiteral("game"));
    EXPECT_GT(DifferentPixels(system.image, before.image), 0) << "the settings changed nothing";
    EXPECT_EQ(game.fonts, QStringLiteral("game"));
    EXPECT_EQ(DifferentPixels(game.image, system.image), 0);
}

// A notice from a second start names another crossword, in Qt's own font:
// a character of it the game's fonts lack comes from the system's fonts. On a
// machine with few fonts the one the game adds for a character may be one
// Qt's own fallbacks pass over: never fewer characters drawn than the
// system's configuration draws.
TEST_F(GameWindow, DrawsEveryCharacterOfANoticeTheSystemsConfigurationDraws) {
    // Mathematical bold A: DejaVu Serif's and DejaVu Math's, not DejaVu Sans' nor Liberation's.
    const QString notice = QStringLiteral("Сейчас открыт кроссворд «𝐀 и α». Чтобы играть в «😀»…");
    const Picture system = Draw("system", QString(), QStringLiteral("system"), {}, notice);
    Draw("game", QString(), QStringLiteral("first"), {}, notice);
    const Picture game = Draw("game", QString(), QStringLiteral("game"), {}, notice);
    EXPECT_EQ(game.fonts, QStringLiteral("game"));
    EXPECT_GE(game.noticeNotdef, 0);
    EXPECT_LE(game.noticeNotdef, system.noticeNotdef);
    EXPECT_EQ(DifferentPixels(game.image, system.image), 0);
}

TEST_F(GameWindow, TakesTheSystemsConfigurationWhereTheEnvironmentNamesOne) {
    QProcessEnvironment named;
    named.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral("/etc/fonts/fonts.conf"));
    Draw("game", QString(), QStringLiteral("first"), named);
    EXPECT_EQ(Draw("game", QString(), QStringLiteral("game"), named).fonts, QStringLiteral("system"));
    EXPECT_FALSE(QFile::exists(cache_ + QStringLiteral("/crossword-zelmarit/fonts.conf")));
}

}  // namespace
}  // namespace crossword
