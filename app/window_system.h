// Which window system the program runs on, chosen before Qt starts, so that
// a missing display is reported plainly instead of by Qt's abort; and the
// display it runs on once Qt has started.
#pragma once

#include <QString>

#include <sys/un.h>

#include <optional>
#include <string>

namespace crossword {

// Picks Qt's platform when the user has not: the X display when it can be
// opened (in a Wayland session, through Xwayland), else Qt's Wayland plugin
// when the session is Wayland and the plugin is installed. Returns the line
// to print when there is no display to run on; call while the process has
// a single thread (it sets the environment).
std::optional<std::string> ChooseWindowSystem();

// The Unix socket the display of the chosen platform ($QT_QPA_PLATFORM)
// listens on: the Wayland compositor's, or a local X server's; nullopt for
// another platform or host.
std::optional<sockaddr_un> ChosenDisplaySocket();

// The display Qt runs on, as its variable names it: $WAYLAND_DISPLAY (or
// Wayland's default) on Wayland, else $DISPLAY. Before the QGuiApplication
// exists, the one the chosen platform ($QT_QPA_PLATFORM) is to run on.
QString DisplayName();

}  // namespace crossword
