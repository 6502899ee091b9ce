#include "Hushlens/GUI/QuestionPopupDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Common/GUI/TranslucentWindowShape.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/TrayMenu.h"

namespace {

template <typename Layout>
Layout* tight_layout(QWidget* owner)
{
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}   // namespace

QuestionPopupDialog::QuestionPopupDialog(QSystemTrayIcon* tray_icon, const QString& label_text, const QString& title,
                                         const QString& left_button_text, const QString& right_button_text,
                                         const std::optional<QString>& checkbox_text, bool checkbox_checked)
    : TrayWidget(tray_icon)
{
    setWindowIcon(get_app_window_icon());
    // Replaces the tray popup's hints: the question is an ordinary frameless window, not stay-on-top.
    setWindowFlags(Qt::FramelessWindowHint);
    // The rounded main frame is drawn on a transparent window.
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Unblended, the rounded corners show black: cut to what it paints.
    new TranslucentWindowShape(this);

    _title_bar = new TrayWidgetTitleBar(title, false, this);
    _text_label = new QLabel(label_text, this);
    _text_label->setWordWrap(true);
    _left_button = new QPushButton(left_button_text, this);
    _left_button->setObjectName("QuestionPopupLeftButton");
    _right_button = new QPushButton(right_button_text, this);
    _right_button->setObjectName("QuestionPopupRightButton");

    auto* button_row = tight_layout<QHBoxLayout>(nullptr);
    button_row->addWidget(_left_button);
    button_row->addWidget(_right_button);

    auto* main_layout = tight_layout<QVBoxLayout>(nullptr);
    main_layout->addWidget(_title_bar);

    auto* content_frame = new QFrame(this);
    content_frame->setObjectName("QuestionPopupDialogContentFrame");
    auto* content_layout = tight_layout<QVBoxLayout>(nullptr);
    content_layout->addWidget(_text_label);
    // An empty text still asks for a (blank) box.
    if (checkbox_text) {
        _checkbox = new QCheckBox(*checkbox_text, this);
        _checkbox->setChecked(checkbox_checked);
        auto* checkbox_row = tight_layout<QHBoxLayout>(nullptr);
        checkbox_row->addStretch();
        checkbox_row->addWidget(_checkbox);
        content_layout->addLayout(checkbox_row);
    }
    content_frame->setLayout(content_layout);

    main_layout->addWidget(content_frame);
    main_layout->addLayout(button_row);

    auto* main_frame = new QFrame(this);
    main_frame->setObjectName("QuestionPopupDialogMainFrame");
    main_frame->setLayout(main_layout);

    tight_layout<QVBoxLayout>(this)->addWidget(main_frame);
    adjustSize();

    connect(_left_button, &QPushButton::clicked, this, &QuestionPopupDialog::_onButtonLeftClicked);
    connect(_right_button, &QPushButton::clicked, this, &QuestionPopupDialog::_onButtonRightClicked);
}

bool QuestionPopupDialog::_isCheckboxChecked() const
{
    return _checkbox != nullptr && _checkbox->isChecked();
}

void QuestionPopupDialog::_onButtonLeftClicked()
{
    emit leftButtonClicked(_isCheckboxChecked());
    close();   // the tray popup base hides instead of closing
}

void QuestionPopupDialog::_onButtonRightClicked()
{
    emit rightButtonClicked(_isCheckboxChecked());
    close();
}
