// A disabled caption drawn the classic way: once in the highlight colour one
// pixel right and down, then in the shadow colour in its own place.
#pragma once

#include <QLabel>

namespace crossword {

class EmbossedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace crossword
