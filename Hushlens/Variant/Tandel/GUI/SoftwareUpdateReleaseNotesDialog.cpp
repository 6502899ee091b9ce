#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>

#include "Common/GUI/Utils/ApplicationFont.h"
#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"

namespace {

// A document that loads nothing the notes name: no local file, no network, only the application's resources.
class ResourceFreeDocument final : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (SoftwareUpdateReleaseNotesDialog::isOwnResource(name))
            return QTextDocument::loadResource(type, name);
        return SoftwareUpdateReleaseNotesDialog::loadResource(type, name);
    }
};

SoftwareUpdateReleaseNotesDialog::LinkOpener& _link_opener()
{
    static SoftwareUpdateReleaseNotesDialog::LinkOpener opener;
    return opener;
}

std::optional<QString> _context_text(const QString& version, bool installed)
{
    if (!installed)
        return std::nullopt;
    return py_text::qformat(tr_global(UIStrings::SOFTWARE_UPDATES_RELEASE_NOTES_INSTALLED_MESSAGE()),
                            {py_text::text_value(version)});
}

}   // namespace

SoftwareUpdateReleaseNotesDialog::SoftwareUpdateReleaseNotesDialog(const QString& version,
                                                                   const QString& release_notes_html, QWidget* parent,
                                                                   bool installed)
    : ScrollableContentDialog(tr_global(UIStrings::SOFTWARE_UPDATES_RELEASE_NOTES_WINDOW_TITLE()),
                              tr_global(UIStrings::SOFTWARE_UPDATES_RELEASE_NOTES_CLOSE()), parent,
                              _context_text(version, installed))
{
    _release_notes_browser = content_browser;
    _release_notes_context_label = context_label;
    _release_notes_browser->setDocument(new ResourceFreeDocument(_release_notes_browser));
    connect(_release_notes_browser, &QTextBrowser::anchorClicked, this,
            &SoftwareUpdateReleaseNotesDialog::_openExternalLink);
    _release_notes_browser->document()->setDefaultStyleSheet(QStringLiteral("a { color: ")
                                                             + QString::fromLatin1(variant_tandel::ACTIVE_UI_ELEMENT_COLOR)
                                                             + QStringLiteral("; }"));
    _release_notes_browser->setHtml(release_notes_html);
    // The notes name families of their own (the rendered notes' body rule), which leave the emoji font out.
    ApplicationFont::coverDocumentFamilies(*_release_notes_browser->document());
}

bool SoftwareUpdateReleaseNotesDialog::isOwnResource(const QUrl& name)
{
    return name.scheme() == "qrc" || (name.scheme().isEmpty() && name.path().startsWith(":/"));
}

QVariant SoftwareUpdateReleaseNotesDialog::loadResource(int type, const QUrl&)
{
    // Never an invalid value: Qt's image handler would then open the name itself, at every layout.
    if (type == QTextDocument::ImageResource) {
        QImage placeholder(1, 1, QImage::Format_ARGB32_Premultiplied);
        placeholder.fill(Qt::transparent);
        return placeholder;
    }
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource
        || type == QTextDocument::MarkdownResource)
        return QString(QLatin1String(""));
    return QByteArray("");
}

void SoftwareUpdateReleaseNotesDialog::set_link_opener_for_testing(LinkOpener opener)
{
    _link_opener() = std::move(opener);
}

void SoftwareUpdateReleaseNotesDialog::_openExternalLink(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != "https" && scheme != "mailto")
        return;
    if (_link_opener())
        _link_opener()(url);
    else
        QDesktopServices::openUrl(url);
}
