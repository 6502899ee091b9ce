#pragma once
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;

// An arrow area: a small centred picture that reports every mouse press, whatever the button.
class ClickableQSvgWidget : public QWidget
{
    Q_OBJECT

public:
    ClickableQSvgWidget(const QString& svg_path, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A compact choice selector: the current choice between a previous and a next arrow, wrapping at the
// ends. The choices and the selection live in `combo`, which is never shown; follow it for changes.
class ComposedCombo : public QWidget
{
    Q_OBJECT

public:
    explicit ComposedCombo(QWidget* parent = nullptr, const QStringList& list_choices = QStringList());
    ~ComposedCombo() override;

private:
    std::unique_ptr<QComboBox> _combo_owner;   // parentless and hidden; lives as long as this widget

public:
    QComboBox* const combo;
    QLabel* label_choice;

private slots:
    void _onComboCurrentTextChanged(const QString& text);
    void _onNextChoice();
    void _onPriorChoice();
};
