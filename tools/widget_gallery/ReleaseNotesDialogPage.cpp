// Page of the release-notes dialog after an update: version 2.7.1, a short document with an https and an http link,
// under the body rule the release tool renders the notes with, and an emoji.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"

namespace {

std::unique_ptr<QWidget> _releaseNotesDialogPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    auto dialog = std::make_unique<SoftwareUpdateReleaseNotesDialog>(
        "2.7.1",
        QString::fromUtf8(
            "<html><head><style>body { font-family: sans-serif; font-size: 14px; line-height: 1.45; margin: 18px; }"
            "</style></head><body>"
            "<h2>Orvel Eye Zevarez 2.7.1</h2><p>Head tracking keeps its centre across camera restarts.</p>"
            "<ul><li>\xF0\x9F\x94\x8D Calibration points are easier to see on bright desktops.</li>"
            "<li>Details on <a href=\"https://orvel.example/notes/2.7.1\">the release page</a>; the "
            "<a href=\"http://orvel.example/old\">old page</a> does not open.</li></ul></body></html>"),
        nullptr, true);
    context.trace(dialog.get());
    if (context.pos) {
        dialog->move(*context.pos);
        dialog->show();
    } else {
        dialog->showProminently();
    }
    return dialog;
}

GalleryPageRegistration _registration("release-notes-dialog", _releaseNotesDialogPage);

}   // namespace
