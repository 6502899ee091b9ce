// Page of the long read-only content dialog, with a long rich text and a context line.
#include <QTextBrowser>

#include "GalleryPages.h"
#include "Hushlens/GUI/ScrollableContentDialog.h"

namespace {

QString _longRichText()
{
    QString html = "<h2>Release 2.6.3</h2><p>What changed since the last release, with a "
                   "<a href=\"https://example.org/notes\">link the browser does not follow</a>.</p>";
    for (int i = 1; i <= 30; ++i)
        html += QString("<h3>Change %1</h3><p>The tracker keeps the head pose steady while the camera "
                        "adjusts its exposure; paragraph %1 of a text long enough to scroll.</p>").arg(i);
    return html;
}

std::unique_ptr<QWidget> _scrollableContentPage(const GalleryContext& context)
{
    auto dialog = std::make_unique<ScrollableContentDialog>("Gallery: scrollable-content", "Close", nullptr,
                                                            QString("Version 2.6.3, installed today"));
    dialog->content_browser->setHtml(_longRichText());
    context.trace(dialog.get());
    if (context.pos) {
        dialog->move(*context.pos);
        dialog->show();
    } else {
        dialog->showProminently();
    }
    return dialog;
}

GalleryPageRegistration _registration("scrollable-content", _scrollableContentPage);

}   // namespace
