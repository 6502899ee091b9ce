#include "Hushlens/GUI/CreditsDialog.h"

#include <QTextBrowser>

#include "Hushlens/UIStrings.h"

CreditsDialog::CreditsDialog(const QString& credits_text, QWidget* parent)
    : ScrollableContentDialog(tr_global(UIStrings::ABOUT_CREDITS_WINDOW_TITLE()),
                              tr_global(UIStrings::SOFTWARE_UPDATES_RELEASE_NOTES_CLOSE()), parent)
{
    content_browser->setPlainText(credits_text);
}
