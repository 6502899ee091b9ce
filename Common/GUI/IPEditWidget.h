#pragma once
#include <QFrame>
#include <QList>
#include <QValidator>

class QLineEdit;

inline const QString DEFAULT_ADDRESS = QStringLiteral("192.168.0.0");

// One octet: up to three decimal digits (of any script) with a value 0..255; an unfinished field is
// repaired to "0" or "255".
class IPNumberValidator : public QValidator
{
    Q_OBJECT

public:
    explicit IPNumberValidator(QObject* parent);

    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

// A dotted IPv4 address as four octet fields.
class IPEditWidget : public QFrame
{
    Q_OBJECT

public:
    explicit IPEditWidget(QWidget* parent = nullptr);

    // Each wholly numeric piece as its value in ASCII digits without leading zeros ("010" -> "10"), since
    // readers parse leading zeros as octal and know no other digits; a piece mid-edit stays as it is.
    QString getIPAddress() const;
    void setIPAddress(const QString& address);   // DEFAULT_ADDRESS unless four octets 0..255; emits nothing

signals:
    void valueChanged();   // queued, after each finished edit of a field

private:
    QList<QLineEdit*> _line_edits;
};
