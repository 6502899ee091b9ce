#include "Common/GUI/IPEditWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "Common/GUI/DropFinishesEditing.h"

namespace {

// Decimal digits of any script; other Unicode numerals have no decimal reading and count as not numeric.
bool isNumeric(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

// The value of a wholly numeric text, capped above 999 so that no length overflows.
int numericValue(const QString& text)
{
    int value = 0;
    for (QChar c : text)
        value = std::min(value * 10 + c.digitValue(), 1000);
    return value;
}

}  // namespace

IPNumberValidator::IPNumberValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State IPNumberValidator::validate(QString& text, int& /*pos*/) const
{
    if (text.isEmpty())
        return Intermediate;
    if (!isNumeric(text))
        return Invalid;
    if (text.size() >= 4)
        return Invalid;
    return numericValue(text) <= 255 ? Acceptable : Intermediate;
}

void IPNumberValidator::fixup(QString& text) const
{
    if (!isNumeric(text)) {
        text = QStringLiteral("0");
        return;
    }
    text = QString::number(std::min(numericValue(text), 255));
}

IPEditWidget::IPEditWidget(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* line_edit = new QLineEdit(this);
        line_edit->setAlignment(Qt::AlignCenter);
        line_edit->setValidator(new IPNumberValidator(line_edit));
        finishEditingOnDrop(line_edit);
        // Queued: receivers see the repaired text, after the key or focus handling has finished.
        connect(line_edit, &QLineEdit::editingFinished, this, &IPEditWidget::valueChanged, Qt::QueuedConnection);
        layout->addWidget(line_edit);
        _line_edits.append(line_edit);
        if (i < 3)
            layout->addWidget(new QLabel(".", this));
    }
    setLayout(layout);
    setIPAddress(DEFAULT_ADDRESS);
}

QString IPEditWidget::getIPAddress() const
{
    QStringList pieces;
    for (const QLineEdit* line_edit : _line_edits) {
        const QString text = line_edit->text();
        pieces << (isNumeric(text) ? QString::number(numericValue(text)) : text);
    }
    return pieces.join(u'.');
}

void IPEditWidget::setIPAddress(const QString& address)
{
    QStringList pieces = address.split(u'.');
    bool proper = pieces.size() == 4;
    for (const QString& piece : pieces)
        proper = proper && isNumeric(piece) && numericValue(piece) <= 255;
    if (!proper)
        pieces = DEFAULT_ADDRESS.split(u'.');
    for (int i = 0; i < 4; ++i) {
        const bool was_blocked = _line_edits[i]->blockSignals(true);
        _line_edits[i]->setText(pieces[i]);
        _line_edits[i]->blockSignals(was_blocked);
    }
}
