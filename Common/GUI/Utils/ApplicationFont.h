#pragma once
#include <QString>
#include <QStringList>

class QTextDocument;

// The application's font and the families its style sheet names, with colour emoji drawn from the emoji font
// wherever that font is installed, whatever other fonts there are. For a character none of a font's own families
// has, Qt tries the system's fallback list only as far as its first 255 families, and a desktop with many fonts
// puts the emoji font past them; named among a font's own families (or as their substitute), it is tried first.
// Qt draws text with the first family of the list that is installed, and resolves a generic or missing family
// (monospace, sans-serif) through fontconfig only when none is: so the emoji font always follows an installed
// family, or it becomes the text font and draws the digits and spaces.
// GUI thread, once the application exists.
class ApplicationFont
{
public:
    ApplicationFont() = delete;

    static constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

    // Makes families, then the emoji font, the application font of every widget, then keepATextFamilyFirst.
    static void set(const QStringList& families);
    // The application font's families for families: the emoji font after them.
    static QStringList withEmoji(QStringList families);
    // Where none of the application font's families before the emoji font is installed, the family Qt draws them
    // with in their stead goes before it. Loads the font database.
    static void keepATextFamilyFirst();

    // Applies the application's style sheet, after coverStyleSheetFamilies.
    static void setStyleSheet(const QString& style_sheet);
    // A widget the sheet gives a family of its own (font-family) no longer has the application font's: the emoji
    // font becomes a substitute of each family the sheet names that is installed. A generic or missing family is
    // left to fontconfig. Loads the font database; before another thread resolves a font, since Qt keeps the
    // substitutes unguarded.
    static void coverStyleSheetFamilies(const QString& style_sheet);
    // The families the sheet's font-family declarations name, in order, each once, without quotes.
    static QStringList styleSheetFamilies(const QString& style_sheet);

    // A rich text that names families of its own (its style sheet, an inline style) no longer has the widget's
    // font there: each such run draws from its own families, then the family its text is drawn with (fontconfig's
    // for a generic or missing one), the emoji font last. Call after each setHtml.
    static void coverDocumentFamilies(QTextDocument& document);
};
