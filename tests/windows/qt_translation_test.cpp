// Qt's own texts, such as a cell's context menu, are Russian like the
// program's; without the translation file they stay English, quietly.
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt_translation.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// The items of the context menu that a right click on the cell opens.
QStringList ContextMenuItems(QWidget* cell) {
    const QPoint middle(cell->width() / 2, cell->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, cell->mapToGlobal(middle));
    QApplication::sendEvent(cell, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return {};
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text();
    menu->close();
    return items;
}

// An item's words, without its mnemonic marker and its shortcut.
QString Words(QString item) { return item.section(u'\t', 0, 0).remove(u'&'); }

TEST(QtTranslation, ContextMenuOfACellIsRussian) {
    const auto translation = InstallQtTranslation();
    ASSERT_NE(translation, nullptr) << "no qtbase_ru.qm in " << QtTranslationsPath().toStdString();
    WindowDriver w;
    const QStringList items = ContextMenuItems(w.Cell(1));
    ASSERT_GE(items.size(), 6) << items.join(u'|').toStdString();
    EXPECT_EQ(Words(items.first()), "Отменить действие");
    const QRegularExpression russian(QStringLiteral("^[а-яА-ЯёЁ ]+$"));
    for (const QString& item : items)
        EXPECT_TRUE(russian.match(Words(item)).hasMatch()) << item.toStdString();
}

TEST(QtTranslation, WithoutTheFileQtStaysEnglish) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(InstallQtTranslation(empty.path()), nullptr);
    EXPECT_EQ(InstallQtTranslation(empty.filePath("missing")), nullptr);
    WindowDriver w;
    const QStringList items = ContextMenuItems(w.Cell(1));
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(Words(items.first()), "Undo");
}

}  // namespace
}  // namespace crossword
