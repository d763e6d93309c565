// What to print, as the teacher sees it at the top of the print dialog: the
// pupils' sheets, the answer key, or both; the copies are the pupils' sheets.
#pragma once

#include <QGroupBox>
#include <QString>

#include <array>

#include "worksheet_painter.h"

class QRadioButton;

namespace crossword {

class PrintChoice : public QGroupBox {
    Q_OBJECT
public:
    explicit PrintChoice(WorksheetPages pages, QWidget* parent = nullptr);

    WorksheetPages Pages() const;
    QRadioButton* Button(WorksheetPages pages) const;

signals:
    void changed(WorksheetPages pages);

private:
    std::array<QRadioButton*, 3> buttons_{};
};

// The pages as the choice names them, in lowercase: «листы для учеников».
QString PagesName(WorksheetPages pages);
// The print dialog's title for the choice: «Печать: листы и ответы».
QString PrintTitle(WorksheetPages pages);
// What went to paper: «25 листов для учеников и ответы», «ответы».
QString PrintedPages(WorksheetPages pages, int copies);

}  // namespace crossword
