// An icon of the desktop's theme, or the style's own where the theme has none.
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QStyle>

#include <utility>

namespace crossword {

// The style's icon, made once for all who ask: a style's icon decodes its
// pictures (a few sizes of each) as it is made. Kept until the application
// goes; for the application's style only.
inline QIcon StyleIcon(const QStyle& style, QStyle::StandardPixmap which) {
    using Key = std::pair<const QStyle*, int>;
    static QHash<Key, QIcon>* made = nullptr;
    if (!made) {
        made = new QHash<Key, QIcon>;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    const Key key{&style, static_cast<int>(which)};
    auto found = made->find(key);
    if (found == made->end()) found = made->insert(key, style.standardIcon(which));
    return *found;
}

// As QIcon::fromTheme(name, fallback), but the style's icon is made only
// when it is needed, and once.
inline QIcon ThemeIconOr(const QString& name, const QStyle& style, QStyle::StandardPixmap fallback) {
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull() || icon.availableSizes().isEmpty()) icon = StyleIcon(style, fallback);
    return icon;
}

}  // namespace crossword
