// The support and feedback page of the settings window: the community card beside the feedback form.
#include <QVBoxLayout>

#include "Common/GUI/UserFeedbackWidget.h"
#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/HelpSettingsWidget.h"

namespace {

std::unique_ptr<QWidget> _helpPage(const GalleryContext& context)
{
    galleryEnsureVariantTexts();
    auto window = makePageWindow();
    window->setWindowTitle("Gallery: help-page");
    auto* page = makeSettingsPage<HelpSettingsWidget>(window.get());
    QObject::connect(page, &HelpSettingsWidget::joinDiscordClicked, [] { galleryPrint("join discord clicked"); });
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(page);
    window->resize(900, 520);
    context.trace(page);
    context.trace(page->user_feedback_widget);
    return window;
}

GalleryPageRegistration _registration("help-page", _helpPage);

}   // namespace
