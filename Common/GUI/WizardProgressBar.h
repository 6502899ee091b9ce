#pragma once
#include <QColor>
#include <QFrame>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <vector>

class QButtonGroup;

// One step of a wizard's progress row: its caption (already translated) and its identity, which is its button's
// id in the row's group; distinct and not negative within one row.
struct WizardProgressStepDesc
{
    QString title;
    int uid;
};

// The disc of one step with the two halves of the connecting line; the step row's line is made only of these
// halves. The style sheet fixes its height; its width is its button's.
class WizardStepCircle : public QWidget
{
    Q_OBJECT

public:
    WizardStepCircle(bool has_previous, bool has_next, const QColor& active_color, const QColor& inactive_color,
                     QWidget* parent = nullptr);

    void setAsCurrent(bool current);
    // No repaint of its own: the check changes and the row's update that come with every change repaint it.
    void setNextStepIsEnabled(bool enabled);

    bool isCurrent() const { return _is_current; }
    bool nextStepIsEnabled() const { return _next_step_is_enabled; }
    bool hasPrevious() const { return _has_previous; }
    bool hasNext() const { return _has_next; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _has_previous = false;
    bool _has_next = false;
    QColor _active_color;
    QColor _inactive_color;
    bool _is_current = false;
    bool _next_step_is_enabled = false;
};

// A step's checkable button: the title as its text, the circle above it. Narrower than its title it draws the title
// elided, down to the width of its circle.
class WizardStepButton : public QPushButton
{
    Q_OBJECT

public:
    WizardStepButton(const QString& title, bool has_previous, bool has_next, const QColor& active_color,
                     const QColor& inactive_color, QWidget* parent = nullptr);

    void setNextStepIsEnabled(bool enabled);
    WizardStepCircle* circle() const { return _circle; }
    // The title as drawn at the button's width: whole when it fits, elided otherwise.
    QString shownTitle() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _onToggled(bool checked);

    WizardStepCircle* _circle;
};

// A row of wizard steps: the current one filled, reached ones ringed and clickable, the ones ahead disabled, joined
// by a line that is active up to the last reached step. Only a user's click on a reached step emits; moving the row
// from code never does. GUI thread only.
class WizardProgressBar : public QFrame
{
    Q_OBJECT

public:
    // An empty list gives a row without steps, on which every operation does nothing.
    WizardProgressBar(const std::vector<WizardProgressStepDesc>& steps, const QColor& active_color,
                      const QColor& inactive_color, QWidget* parent = nullptr);

    // Back to the first step with every later step disabled and no line ahead active; emits nothing.
    void reset();
    // Makes that step current and enabled; emits nothing. An unknown uid is ignored.
    void setCurrentStep(int uid);

    WizardStepButton* stepButton(int uid) const;
    const std::vector<int>& stepUids() const { return _steps_buttons_uids_in_order; }
    int currentStep() const;   // -1 without steps

    // Capped by a maximum width, the row asks for all of it: the steps spread to that width and close up only
    // where the row is given less.
    QSize sizeHint() const override;

signals:
    void currentStepChanged(int uid);

private:
    void _onIdToggled(int uid, bool checked);

    QButtonGroup* _button_group;
    std::vector<int> _steps_buttons_uids_in_order;
};
