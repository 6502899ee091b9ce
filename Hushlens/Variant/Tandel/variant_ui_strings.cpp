#include "Hushlens/Variant/Tandel/variant_ui_strings.h"

const NamedTexts& variant_ui_strings()
{
    static const NamedTexts texts = {
#define ORVEL_VARIANT_UI_TEXT(n, t) {#n, QString::fromUtf8(t)},
#include "Hushlens/Variant/Tandel/variant_ui_strings.def"
#undef ORVEL_VARIANT_UI_TEXT
    };
    return texts;
}

QUrl fill_share_url(const QString& translated_template, const QString& website)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(website));
    QString filled = translated_template;
    filled.replace(QStringLiteral("{localized_app_website}"), encoded);
    return QUrl(filled, QUrl::StrictMode);
}
