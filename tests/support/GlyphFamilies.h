#pragma once
// Which fonts really draw a text: the family of each glyph run Qt lays it out in, lower case (a family reached as a
// substitute is named so), each once, in the order met.
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace orvel_test {

inline void add_glyph_families(const QList<QGlyphRun>& runs, QStringList& families)
{
    for (const QGlyphRun& run : runs) {
        const QString family = run.rawFont().familyName().toLower();
        if (!families.contains(family))
            families << family;
    }
}

// text laid out on one line in font.
inline QStringList glyph_families(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    add_glyph_families(layout.glyphRuns(), families);
    return families;
}

// Each block of document, laid out as a text browser lays it out.
inline std::vector<QStringList> glyph_families(QTextDocument& document)
{
    (void)document.size();
    std::vector<QStringList> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList families;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            add_glyph_families(it.fragment().glyphRuns(), families);
        blocks.push_back(families);
    }
    return blocks;
}

}   // namespace orvel_test
