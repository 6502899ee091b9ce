#include "Hushlens/GUI/SettingsTabUnsavedChangesDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "Hushlens/UIStrings.h"

namespace {

QVBoxLayout* _tight_column()
{
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}   // namespace

SettingsTabUnsavedChangesDialog::SettingsTabUnsavedChangesDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Unblended, the rounded corners show black: cut to what it paints.
    new TranslucentWindowShape(this);
    setModal(true);

    auto* content_frame = new QFrame(this);
    content_frame->setObjectName("QuestionPopupDialogContentFrame");
    auto* title_label = new QLabel(tr_global(UIStrings::UNSAVED_CHANGES_TITLE()), this);
    title_label->setObjectName("TitleLabel");
    title_label->setAlignment(Qt::AlignCenter);
    auto* description_label = new QLabel(tr_global(UIStrings::UNSAVED_TAB_CHANGES_DESCRIPTION()), this);
    description_label->setWordWrap(true);
    QVBoxLayout* content_layout = _tight_column();
    content_layout->addWidget(title_label);
    content_layout->addWidget(description_label);
    content_frame->setLayout(content_layout);

    auto* discard_button = new BoxShadowPushButton(tr_global(UIStrings::DISCARD_CHANGES_BUTTON_TEXT()), this);
    auto* save_button = new BoxShadowPushButton(tr_global(UIStrings::SAVE_BUTTON_TEXT()), this);
    save_button->setObjectName("SettingsSaveBottomBarRightMostButton");
    connect(discard_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_button, &QPushButton::clicked, this, &QDialog::accept);
    // The question comes up in the middle of a click or a key: an Enter then keeps the edits, as the question at
    // the window's close does, instead of throwing them away.
    save_button->setDefault(true);
    save_button->setFocus(Qt::OtherFocusReason);
    auto* buttons_layout = new QHBoxLayout();
    buttons_layout->setContentsMargins(0, 0, 0, 0);
    buttons_layout->setSpacing(0);
    buttons_layout->addWidget(discard_button);
    buttons_layout->addWidget(save_button);

    QVBoxLayout* main_frame_layout = _tight_column();
    main_frame_layout->addWidget(content_frame);
    main_frame_layout->addLayout(buttons_layout);
    auto* main_frame = new QFrame(this);
    main_frame->setObjectName("QuestionPopupDialogMainFrame");
    main_frame->setLayout(main_frame_layout);
    QVBoxLayout* dialog_layout = _tight_column();
    dialog_layout->addWidget(main_frame);
    setLayout(dialog_layout);
    adjustSize();

    // Fires inside the modal run, once the dialog is shown at its final size.
    QTimer::singleShot(0, this, &SettingsTabUnsavedChangesDialog::_centerOverParentWindow);
}

void SettingsTabUnsavedChangesDialog::_centerOverParentWindow()
{
    QWidget* parent_window = parentWidget();
    while (parent_window != nullptr && !parent_window->isWindow())
        parent_window = parent_window->parentWidget();
    QRect dialog_geometry = frameGeometry();
    if (parent_window == nullptr) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr)
            return;   // the window system's place is as good as any
        dialog_geometry.moveCenter(screen->availableGeometry().center());
    } else {
        dialog_geometry.moveCenter(parent_window->frameGeometry().center());
    }
    move(dialog_geometry.topLeft());
}
