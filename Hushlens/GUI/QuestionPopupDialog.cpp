#include "Hushlens/GUI/QuestionPopupDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
    auto* main_frame = new QFrame(this);
    main_frame->setObjectName("QuestionPopupDialogMainFrame");
    tight_layout<QVBoxLayout>(this)->addWidget(main_frame);
    auto* main_layout = tight_layout<QVBoxLayout>(main_frame);

    _title_bar = new TrayWidgetTitleBar(title, false, main_frame);
    main_layout->addWidget(_title_bar);

    auto* content_frame = new QFrame(main_frame);
    content_frame->setObjectName("QuestionPopupDialogContentFrame");
    auto* content_layout = tight_layout<QVBoxLayout>(content_frame);
    _text_label = new QLabel(label_text, content_frame);
    _text_label->setWordWrap(true);
    content_layout->addWidget(_text_label);
    if (checkbox_text) {
        _checkbox = new QCheckBox(*checkbox_text, content_frame);
        _checkbox->setChecked(checkbox_checked);
        auto* checkbox_row = new QHBoxLayout();
        checkbox_row->setContentsMargins(0, 0, 0, 0);
        checkbox_row->setSpacing(0);
        checkbox_row->addStretch();
        checkbox_row->addWidget(_checkbox);
        content_layout->addLayout(checkbox_row);
    }
    main_layout->addWidget(content_frame);

    auto* button_row = new QHBoxLayout();
    button_row->setContentsMargins(0, 0, 0, 0);
    button_row->setSpacing(0);
    _left_button = new QPushButton(left_button_text, main_frame);
    _left_button->setObjectName("QuestionPopupLeftButton");
    _right_button = new QPushButton(right_button_text, main_frame);
    _right_button->setObjectName("QuestionPopupRightButton");
    button_row->addWidget(_left_button);
    button_row->addWidget(_right_button);
    main_layout->addLayout(button_row);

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
    hide();
}

void QuestionPopupDialog::_onButtonRightClicked()
{
    emit rightButtonClicked(_isCheckboxChecked());
    hide();
}
