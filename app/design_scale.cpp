#include "design_scale.h"

#include <QByteArray>

namespace crossword {

void UseDesignScale() {
    // Scaled, the window would outgrow the screen it must fill (at 120 dpi
    // already, «закрыть» would stand beyond the right edge), and a font in
    // points would outgrow its 31-pixel cell.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qputenv("QT_FONT_DPI", "96");
}

}  // namespace crossword
