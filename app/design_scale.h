// The windows are designed in screen pixels at 96 dpi, to fill a 1024 x 768
// screen exactly: whatever text size or scale factor the desktop sets, the
// program draws that design pixel for pixel.
#pragma once

namespace crossword {

// Turns Qt's device-pixel scaling off for this program and makes point
// sizes resolve at 96 dpi. Call before the QGuiApplication exists.
void UseDesignScale();

}  // namespace crossword
