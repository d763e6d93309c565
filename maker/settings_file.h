// The maker's settings file, ~/.config/crossword-zelmarit/maker.conf (in
// $XDG_CONFIG_HOME), and the window's place taken from it.
#pragma once

#include <QRect>
#include <QString>

#include "maker_settings.h"

namespace crossword {

QString MakerSettingsPath();

// What the file holds, with the recent files that still exist; the
// defaults where there is none. One that cannot be read (a FIFO, a device,
// too large) says so in one line on stderr and gives the defaults.
MakerSettings LoadMakerSettings();

// Writes the settings whole (WriteFileAtomically); a failure says so in one
// line on stderr, as the settings are no work of the teacher's.
void StoreMakerSettings(const MakerSettings& settings);

// A window's place kept in `available` (the screen less its panels): no
// larger than it, and moved onto it where it stands partly or wholly off it.
QRect PlaceWithin(const QRect& saved, const QRect& available);

}  // namespace crossword
