#pragma once
#include <QString>
#include <QUrl>

#include "Hushlens/UIStrings.h"

// The variant's texts (8 replace table entries, 65 are new), installed into UIStrings by the variant loading.
const NamedTexts& variant_ui_strings();

// Accessors for the variant's texts. They read the installed table, so they hold only after the variant loading.
class VariantUIStrings
{
public:
    VariantUIStrings() = delete;
#define ORVEL_VARIANT_UI_TEXT(n, t) \
    static QString n() { return UIStrings::text(#n); }
#include "Hushlens/Variant/Tandel/variant_ui_strings.def"
#undef ORVEL_VARIANT_UI_TEXT
};

// The share address of a translated share template with "{localized_app_website}" filled by the website, which is
// percent-encoded as a query value so that "&", "#" or "?" in it cannot break the link. Callers log and skip an
// invalid result.
QUrl fill_share_url(const QString& translated_template, const QString& website);
