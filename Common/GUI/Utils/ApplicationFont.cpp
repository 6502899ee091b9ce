#include "Common/GUI/Utils/ApplicationFont.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Qt lists fontconfig's three generic families among the installed ones, yet a list draws from such a family only
// when nothing after it is installed.
bool _installed(const QStringList& installed, const QString& family)
{
    static const QStringList generic
        = { QStringLiteral("Serif"), QStringLiteral("Sans Serif"), QStringLiteral("Monospace") };
    return installed.contains(family, Qt::CaseInsensitive) && !generic.contains(family, Qt::CaseInsensitive);
}

}   // namespace

void ApplicationFont::set(const QStringList& families)
{
    QFont font = QApplication::font();
    font.setFamilies(withEmoji(families));
    QApplication::setFont(font);
    keepATextFamilyFirst();
}

QStringList ApplicationFont::withEmoji(QStringList families)
{
    const QString emoji = QString::fromLatin1(EMOJI_FAMILY);
    families.removeAll(emoji);
    families << emoji;
    return families;
}

void ApplicationFont::keepATextFamilyFirst()
{
    const QString emoji = QString::fromLatin1(EMOJI_FAMILY);
    QFont font = QApplication::font();
    QStringList text_families = font.families();
    text_families.removeAll(emoji);
    const QStringList installed = QFontDatabase::families();
    if (std::any_of(text_families.cbegin(), text_families.cend(),
            [&installed](const QString& family) { return _installed(installed, family); }))
        return;
    QFont text_font = font;
    text_font.setFamilies(text_families);
    const QString drawn = QFontInfo(text_font).family();
    if (drawn.isEmpty() || drawn.compare(emoji, Qt::CaseInsensitive) == 0)
        return;
    text_families << drawn;
    font.setFamilies(withEmoji(text_families));
    QApplication::setFont(font);
}

void ApplicationFont::setStyleSheet(const QString& style_sheet)
{
    coverStyleSheetFamilies(style_sheet);
    qApp->setStyleSheet(style_sheet);
}

void ApplicationFont::coverStyleSheetFamilies(const QString& style_sheet)
{
    const QString emoji = QString::fromLatin1(EMOJI_FAMILY);
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : styleSheetFamilies(style_sheet)) {
        if (family.compare(emoji, Qt::CaseInsensitive) != 0 && _installed(installed, family))
            QFont::insertSubstitution(family, emoji);
    }
}

QStringList ApplicationFont::styleSheetFamilies(const QString& style_sheet)
{
    static const QString property = QStringLiteral("font-family");
    QStringList families;
    for (qsizetype at = style_sheet.indexOf(property); at >= 0; at = style_sheet.indexOf(property, at + 1)) {
        qsizetype value = at + property.size();
        while (value < style_sheet.size() && style_sheet.at(value).isSpace())
            ++value;
        if (value >= style_sheet.size() || style_sheet.at(value) != QLatin1Char(':'))
            continue;   // a word of a comment or a selector, not a declaration
        qsizetype end = value + 1;
        while (end < style_sheet.size() && style_sheet.at(end) != QLatin1Char(';')
               && style_sheet.at(end) != QLatin1Char('}'))
            ++end;
        for (QString family : style_sheet.mid(value + 1, end - value - 1).split(QLatin1Char(','))) {
            family = family.trimmed();
            if (family.size() >= 2 && (family.front() == QLatin1Char('"') || family.front() == QLatin1Char('\''))
                && family.back() == family.front())
                family = family.mid(1, family.size() - 2).trimmed();
            if (!family.isEmpty() && !families.contains(family))
                families << family;
        }
    }
    return families;
}

void ApplicationFont::coverDocumentFamilies(QTextDocument& document)
{
    struct Run {
        int start;
        int length;
        QStringList families;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QStringList families = format.fontFamilies().toStringList();
            if (families.isEmpty())
                continue;   // the document's default font, which is the widget's
            const QString drawn = QFontInfo(format.font().resolve(document.defaultFont())).family();
            if (!drawn.isEmpty() && !families.contains(drawn, Qt::CaseInsensitive))
                families << drawn;
            families = withEmoji(families);
            if (families != format.fontFamilies().toStringList())
                runs.push_back({ fragment.position(), fragment.length(), families });
        }
    }
    // Merged after the walk: a format changed under the iterator may split or join its fragments.
    QTextCursor cursor(&document);
    for (const Run& run : runs) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        QTextCharFormat covered;
        covered.setFontFamilies(run.families);
        cursor.mergeCharFormat(covered);
    }
}
