#pragma once
#include <QTextEdit>

// A text edit whose style follows whether its document is empty, through the read-only property
// isEmpty (a placeholder is not content; a space or a line break is). Tab moves the focus on, as in the forms'
// line edits, and types nothing.
class StyledTextEdit : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty)

public:
    explicit StyledTextEdit(QWidget* parent = nullptr);

    bool isEmpty() const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private slots:
    void _onTextChanged();
};
