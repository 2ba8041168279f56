#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

// Fonts of the program's fixed layouts. Their sizes are given in pixels, so
// that a text fits the label drawn for it whatever the screen's dpi.
namespace ShellFonts {

// The font name that stands for the platform's system font.
inline const QString SystemFontName = QStringLiteral("System");

// The size the system font has where no size is given.
inline constexpr int DefaultSize = 13;

// The size the small system font ("SmallSystem") has where no size is given.
inline constexpr int SmallDefaultSize = 11;

// The platform's system font at `pixelSize`.
inline QFont systemFont(int pixelSize = DefaultSize, bool bold = false)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The small credit lines are set in Geneva where it exists; elsewhere in a
// sans-serif face of the same width class.
inline QFont creditFont(int pixelSize)
{
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Geneva"), QStringLiteral("DejaVu Sans"), font.family()});
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace ShellFonts
