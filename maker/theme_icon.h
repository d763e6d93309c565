// An icon of the desktop's theme, or the style's own where the theme has none.
#pragma once

#include <QIcon>
#include <QStyle>

namespace crossword {

// As QIcon::fromTheme(name, fallback), but the style's icon is made only
// when it is needed: a style's icon decodes its pictures as it is made.
inline QIcon ThemeIconOr(const QString& name, const QStyle& style, QStyle::StandardPixmap fallback) {
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull() || icon.availableSizes().isEmpty()) icon = style.standardIcon(fallback);
    return icon;
}

}  // namespace crossword
