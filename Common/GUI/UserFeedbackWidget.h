#pragma once
#include <utility>

#include <QFrame>
#include <QMetaType>
#include <QString>

class QButtonGroup;
class QLabel;
class QPushButton;
class StyledTextEdit;

// What one submission of the feedback form carries: the rating 0 to 10 (-1 when none was chosen), the comment box's
// text exactly as typed, and whether a rating was chosen.
class UserFeedback
{
public:
    UserFeedback() = default;
    UserFeedback(int rating, QString comments, bool valid_rating)
        : _rating(rating), _comments(std::move(comments)), _valid_rating(valid_rating)
    {
    }

    int rating() const { return _rating; }
    const QString& comments() const { return _comments; }
    bool valid_rating() const { return _valid_rating; }
    bool operator==(const UserFeedback&) const = default;

private:
    int _rating = -1;
    QString _comments;
    bool _valid_rating = false;
};
Q_DECLARE_METATYPE(UserFeedback)

// The rating-and-comments form: eleven rating buttons 0 to 10, a comment box, Cancel and Submit. It only collects:
// each Submit emits one UserFeedback and shows the confirmation for a while; it sends and stores nothing. All
// texts come from the creator, already translated. GUI thread only.
class UserFeedbackWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool hasValidInput READ hasValidInput)

public:
    static constexpr std::pair<int, int> NUMERIC_SCALE_RANGE{0, 11};   // first value, one past the last
    static constexpr int DURATION_OF_FEEDBACK_SENT_MESSAGE_VISIBILITY_IN_MS = 5000;

    UserFeedbackWidget(const QString& feedback_scale_subtitle, const QString& feedback_scale_low_value_hint_text,
                       const QString& feedback_scale_high_value_hint_text, const QString& comments_subtitle,
                       const QString& comments_placeholder_text, const QString& feedback_sent_confirmation_text,
                       const QString& cancel_button_label, const QString& submit_button_label,
                       QWidget* parent = nullptr);

    // A rating is chosen, or the comment box holds anything (a blank or a line break counts).
    bool hasValidInput() const;

    QButtonGroup* _numeric_scale_buttons_group = nullptr;
    StyledTextEdit* _free_feedback_input_widget = nullptr;
    QLabel* _feedback_submitted_label = nullptr;
    QPushButton* _cancel_button = nullptr;
    QPushButton* _submit_button = nullptr;

signals:
    void submitted(const UserFeedback& feedback);

private:
    void _onNumericScaleButtonToggled(int id, bool checked);
    void _onCancel();
    void _onSubmit();
    void _clearUserInput();
    void _onSomethingChanged();
    void _updateNumericScaleButtonsStyle();
};
