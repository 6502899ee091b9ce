#include "Common/GUI/UserFeedbackWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/Repolish.h"
#include "Common/GUI/StyledTextEdit.h"

UserFeedbackWidget::UserFeedbackWidget(const QString& feedback_scale_subtitle,
                                       const QString& feedback_scale_low_value_hint_text,
                                       const QString& feedback_scale_high_value_hint_text,
                                       const QString& comments_subtitle, const QString& comments_placeholder_text,
                                       const QString& feedback_sent_confirmation_text,
                                       const QString& cancel_button_label, const QString& submit_button_label,
                                       QWidget* parent)
    : QFrame(parent)
{
    qRegisterMetaType<UserFeedback>();
    // Every child is the form's own: the sheet's child selectors match direct children only.
    auto* scale_subtitle = new QLabel(feedback_scale_subtitle, this);
    scale_subtitle->setObjectName("Subtitle");
    scale_subtitle->setWordWrap(true);

    _numeric_scale_buttons_group = new QButtonGroup(this);
    _numeric_scale_buttons_group->setExclusive(true);
    auto* buttons_row = new QHBoxLayout();
    buttons_row->setContentsMargins(0, 0, 0, 0);
    buttons_row->setSpacing(0);
    for (int value = NUMERIC_SCALE_RANGE.first; value < NUMERIC_SCALE_RANGE.second; ++value) {
        auto* button = new QPushButton(QString::number(value), this);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName("RatingButton");
        _numeric_scale_buttons_group->addButton(button, value);
        buttons_row->addWidget(button);
    }

    auto* hints_row = new QHBoxLayout();
    hints_row->setContentsMargins(0, 0, 0, 0);
    hints_row->setSpacing(0);
    auto* low_hint = new QLabel(feedback_scale_low_value_hint_text, this);
    low_hint->setObjectName("LikelyHint");
    auto* high_hint = new QLabel(feedback_scale_high_value_hint_text, this);
    high_hint->setObjectName("LikelyHint");
    hints_row->addWidget(low_hint);
    hints_row->addStretch();
    hints_row->addWidget(high_hint);

    auto* comments_heading = new QLabel(comments_subtitle, this);
    comments_heading->setObjectName("Subtitle");
    _free_feedback_input_widget = new StyledTextEdit(this);
    _free_feedback_input_widget->setPlaceholderText(comments_placeholder_text);

    _feedback_submitted_label = new QLabel(feedback_sent_confirmation_text, this);
    _feedback_submitted_label->setObjectName("FeedbackSentLabel");
    _feedback_submitted_label->hide();
    _cancel_button = new QPushButton(cancel_button_label, this);
    _cancel_button->setObjectName("ActionButton");
    _submit_button = new QPushButton(submit_button_label, this);
    _submit_button->setObjectName("ActionButton");
    auto* bottom_row = new QHBoxLayout();
    bottom_row->setContentsMargins(0, 0, 0, 0);
    bottom_row->setSpacing(0);
    bottom_row->addWidget(_feedback_submitted_label);
    bottom_row->addStretch();
    bottom_row->addWidget(_cancel_button);
    bottom_row->addWidget(_submit_button);

    // The style refresh runs before the enablement update.
    connect(_numeric_scale_buttons_group, &QButtonGroup::idToggled, this,
            &UserFeedbackWidget::_onNumericScaleButtonToggled);
    connect(_numeric_scale_buttons_group, &QButtonGroup::idToggled, this, &UserFeedbackWidget::_onSomethingChanged);
    connect(_free_feedback_input_widget, &StyledTextEdit::textChanged, this, &UserFeedbackWidget::_onSomethingChanged);
    connect(_cancel_button, &QPushButton::clicked, this, &UserFeedbackWidget::_onCancel);
    connect(_submit_button, &QPushButton::clicked, this, &UserFeedbackWidget::_onSubmit);
    _onSomethingChanged();

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(scale_subtitle);
    layout->addLayout(buttons_row);
    layout->addLayout(hints_row);
    layout->addWidget(comments_heading);
    layout->addWidget(_free_feedback_input_widget);
    layout->addLayout(bottom_row);
    setLayout(layout);
}

bool UserFeedbackWidget::hasValidInput() const
{
    return _numeric_scale_buttons_group->checkedId() != -1 || !_free_feedback_input_widget->document()->isEmpty();
}

void UserFeedbackWidget::_onSomethingChanged()
{
    const bool valid = hasValidInput();
    _cancel_button->setEnabled(valid);
    _submit_button->setEnabled(valid);
}

void UserFeedbackWidget::_onNumericScaleButtonToggled(int, bool checked)
{
    if (checked)
        _updateNumericScaleButtonsStyle();
}

void UserFeedbackWidget::_updateNumericScaleButtonsStyle()
{
    // The sheet's [checked=...] selectors are not re-evaluated by Qt on a state change.
    for (QAbstractButton* button : _numeric_scale_buttons_group->buttons())
        repolish(button);
}

void UserFeedbackWidget::_onSubmit()
{
    const int rating = _numeric_scale_buttons_group->checkedId();
    emit submitted(UserFeedback(rating, _free_feedback_input_widget->toPlainText(), rating != -1));
    _feedback_submitted_label->show();
    _clearUserInput();
    // Not restarted by a second submission: the label hides 5000 ms after the first.
    QTimer::singleShot(DURATION_OF_FEEDBACK_SENT_MESSAGE_VISIBILITY_IN_MS, _feedback_submitted_label, &QWidget::hide);
}

void UserFeedbackWidget::_onCancel()
{
    _clearUserInput();
}

void UserFeedbackWidget::_clearUserInput()
{
    _free_feedback_input_widget->clear();
    // An exclusive group keeps its checked button checked.
    _numeric_scale_buttons_group->setExclusive(false);
    for (QAbstractButton* button : _numeric_scale_buttons_group->buttons())
        button->setChecked(false);
    _numeric_scale_buttons_group->setExclusive(true);
    _updateNumericScaleButtonsStyle();
}
