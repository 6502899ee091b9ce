#pragma once
#include <functional>

#include <QString>
#include <QUrl>
#include <QVariant>

#include "Hushlens/GUI/ScrollableContentDialog.h"

class QLabel;
class QTextBrowser;

// The release notes of one version in the application's look: links in the accent colour, only https and
// mailto links handed to the desktop. The notes come from the network unsigned, so the document loads no
// resource it names except the application's own qrc: pictures. GUI thread.
class SoftwareUpdateReleaseNotesDialog : public ScrollableContentDialog
{
    Q_OBJECT

public:
    SoftwareUpdateReleaseNotesDialog(const QString& version, const QString& release_notes_html,
                                     QWidget* parent = nullptr, bool installed = false);

    QTextBrowser* _release_notes_browser = nullptr;
    QLabel* _release_notes_context_label = nullptr;   // null unless installed

    // The application's own qrc: pictures, which the document may load.
    static bool isOwnResource(const QUrl& name);
    // What the document gets for any other name it asks for: an empty placeholder of the asked type, never
    // an invalid value, so that nothing the notes name is opened.
    static QVariant loadResource(int type, const QUrl& name);

    // Where an allowed link goes; tests replace the desktop.
    using LinkOpener = std::function<void(const QUrl&)>;
    static void set_link_opener_for_testing(LinkOpener opener);

public slots:
    void _openExternalLink(const QUrl& url);
};
