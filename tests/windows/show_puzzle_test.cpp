// The game window shown another crossword, as the maker's preview shows each
// version of the one being made: it looks as if built for that one.
#include <QLabel>

#include <gtest/gtest.h>

#include "credit.h"
#include "puzzle_file.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

TEST(ShowPuzzle, TheWindowLooksAsIfBuiltForTheNewCrossword) {
    WindowDriver w;
    TForm1& f = *w.form;
    w.Type(QStringLiteral("пифагор"));
    ASSERT_TRUE(f.v[0]->isVisible()) << "row 1 solved";

    const auto parse =
        ParsePuzzleFile("title: Урок\ncredit: 5 «А»\n1. [к]от | Зверь.\n3. со[к] | Напиток.\n");
    ASSERT_TRUE(parse.Errors.empty());
    f.ShowPuzzle(parse.File.puzzle(), parse.File.ShownCredit());
    EXPECT_EQ(f.Label2->text(), "Урок");
    EXPECT_EQ(f.Label1->text(), "5 «А»");
    EXPECT_EQ(f.game().layout().CellCount, 6);
    EXPECT_EQ(f.findChildren<TEdit*>().size(), 6u) << "the old cells are gone";
    EXPECT_EQ(f.Lbl[0]->text(), "1. Зверь.");
    EXPECT_EQ(f.Lbl[2]->text(), "3. Напиток.");
    for (int r = 1; r <= RowCount; ++r) {
        EXPECT_EQ(f.c[r - 1]->isVisible(), r == 1 || r == 3) << r;
        EXPECT_FALSE(f.v[r - 1]->isVisible()) << r;
    }
    EXPECT_EQ(w.Cell(1)->x(), w.Cell(6)->x()) << "the key cells in one column";

    // Without a credit of its own, the program's line comes back.
    f.ShowPuzzle(BuiltInPuzzle, std::nullopt);
    EXPECT_EQ(f.Label1->text(), QString::fromUtf8(CreditLine));
    EXPECT_EQ(f.game().layout().CellCount, 73);
    for (int r = 1; r <= RowCount; ++r) EXPECT_TRUE(f.c[r - 1]->isVisible()) << r;
}

}  // namespace
}  // namespace crossword
