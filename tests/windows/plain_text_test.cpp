// Texts from a teacher's file are shown as typed: markup in a title, credit
// line, clue or file name is neither rendered nor loaded.
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "lesson_file.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// Every label with a text under the widget shows it as plain text.
void ExpectPlainLabels(const QWidget& widget) {
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

class MarkupInAFile : public ::testing::TestWithParam<const char*> {
protected:
    // A markup-looking text, with the path of a FIFO (which would block a
    // reader) standing for PATH.
    QString Text() const { return QString::fromUtf8(GetParam()).replace("PATH", dir_.filePath("fifo")); }

    void SetUp() override { ASSERT_EQ(mkfifo(dir_.filePath("fifo").toLocal8Bit().constData(), 0600), 0); }

    QTemporaryDir dir_;
};

TEST_P(MarkupInAFile, ShowsInTheWindowAsTyped) {
    const std::string text = Text().toStdString();
    const auto parse =
        ParsePuzzleFile("title: " + text + "\ncredit: " + text + "\n1. [к]от | " + text + "\n");
    ASSERT_TRUE(parse.Errors.empty()) << FormatFileErrors("f", parse.Errors);
    WindowDriver w(1024, 768, false, parse.File.puzzle(), parse.File.ShownCredit());
    TForm1& f = *w.form;
    EXPECT_EQ(f.Label2->text(), Text());
    EXPECT_EQ(f.Label1->text(), Text());
    EXPECT_EQ(f.Lbl[0]->text(), "1. " + Text());
    ExpectPlainLabels(f);
    (void)f.grab();  // painting loads nothing and does not block

    // The hint and the completion message are shown in the same plain way.
    w.Click(f.Button1);
    w.Click(w.Cell(1));  // the keyboard stays on the button after a hint
    w.Type("кот");
    ASSERT_EQ(w.messages.size(), 2u);
    EXPECT_EQ(w.messages[0].text, "кот");
    ExpectPlainLabels(*w.dialog);
}

TEST_P(MarkupInAFile, ShowsInTheErrorWindowAsTyped) {
    const QString path = dir_.filePath(QString(Text()).replace('/', '_').left(100) + ".crossword");
    std::ofstream(path.toStdString())
        << "title: " << Text().toStdString() << "\n1. кот | " << Text().toStdString() << "\n";
    auto lesson = ReadLessonFile(path.toStdString());
    ASSERT_TRUE(lesson.Readable());
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        ExpectPlainLabels(*box);
        (void)box->grab();
        shown = box->text() + "\n" + box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(CheckBeforePlay(lesson));
    EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, MarkupInAFile,
                         ::testing::Values("Обозначение: <I>, измеряется в амперах.", "Ток &amp; напряжение",
                                           "<img src=\"/dev/zero\">", "<img src=\"PATH\">",
                                           "<b>жирный</b> <a href=\"x\">ссылка</a>"));

}  // namespace
}  // namespace crossword
