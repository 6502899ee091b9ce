// The rating-and-comments form on its own, with the help page's texts; each submission is printed.
#include <QVBoxLayout>

#include "Common/GUI/UserFeedbackWidget.h"
#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/VariantUIText.h"

namespace {

std::unique_ptr<QWidget> _feedbackFormPage(const GalleryContext& context)
{
    galleryEnsureVariantTexts();
    auto window = makePageWindow();
    window->setWindowTitle("Gallery: feedback-form");
    auto* form = new UserFeedbackWidget(
        tr_global(UIStrings::FEEDBACK_SCALE_SUBTITLE()), variantUIText("FEEDBACK_SCALE_LOW_HINT"),
        variantUIText("FEEDBACK_SCALE_HIGH_HINT"), variantUIText("FEEDBACK_COMMENTS_SUBTITLE"),
        variantUIText("FEEDBACK_COMMENTS_PLACEHOLDER_TEXT"), variantUIText("FEEDBACK_CONFIRMATION_TEXT"),
        variantUIText("FEEDBACK_DIALOG_CANCEL"), variantUIText("FEEDBACK_DIALOG_SUBMIT"), window.get());
    QObject::connect(form, &UserFeedbackWidget::submitted, [](const UserFeedback& feedback) {
        galleryPrint(QString("submitted rating=%1 valid_rating=%2 comments=%3")
                         .arg(feedback.rating())
                         .arg(feedback.valid_rating() ? "true" : "false", feedback.comments()));
    });
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(form);
    window->resize(560, 360);
    context.trace(form);
    return window;
}

GalleryPageRegistration _registration("feedback-form", _feedbackFormPage);

}   // namespace
