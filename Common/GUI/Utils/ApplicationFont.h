#pragma once
#include <QString>
#include <QStringList>

// The application's font and the families its style sheet names, with colour emoji drawn from the emoji font
// wherever that font is installed, whatever other fonts there are. For a character none of a font's own families
// has, Qt tries the system's fallback list only as far as its first 255 families, and a desktop with many fonts
// puts the emoji font past them; named among a font's own families (or as their substitute), it is tried first.
// GUI thread, once the application exists.
class ApplicationFont
{
public:
    ApplicationFont() = delete;

    static constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

    // Makes families, then the emoji font, the application font of every widget.
    static void set(const QStringList& families);
    // The application font's families for families: the emoji font after them.
    static QStringList withEmoji(QStringList families);

    // Applies the application's style sheet, after coverStyleSheetFamilies.
    static void setStyleSheet(const QString& style_sheet);
    // A widget the sheet gives a family of its own (font-family) no longer has the application font's: the emoji
    // font becomes a substitute of each family the sheet names. Before another thread resolves a font, since Qt
    // keeps the substitutes unguarded.
    static void coverStyleSheetFamilies(const QString& style_sheet);
    // The families the sheet's font-family declarations name, in order, each once, without quotes.
    static QStringList styleSheetFamilies(const QString& style_sheet);
};
