#include "Common/GUI/Utils/ApplicationFont.h"

#include <QApplication>
#include <QFont>

void ApplicationFont::set(const QStringList& families)
{
    QFont font = QApplication::font();
    font.setFamilies(withEmoji(families));
    QApplication::setFont(font);
}

QStringList ApplicationFont::withEmoji(QStringList families)
{
    const QString emoji = QString::fromLatin1(EMOJI_FAMILY);
    families.removeAll(emoji);
    families << emoji;
    return families;
}

void ApplicationFont::setStyleSheet(const QString& style_sheet)
{
    coverStyleSheetFamilies(style_sheet);
    qApp->setStyleSheet(style_sheet);
}

void ApplicationFont::coverStyleSheetFamilies(const QString& style_sheet)
{
    const QString emoji = QString::fromLatin1(EMOJI_FAMILY);
    for (const QString& family : styleSheetFamilies(style_sheet)) {
        if (family.compare(emoji, Qt::CaseInsensitive) != 0 && !QFont::substitutes(family).contains(emoji))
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
