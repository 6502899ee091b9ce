#pragma once
#include <QDoubleValidator>
#include <QIntValidator>
#include <QString>
#include <functional>
#include <utility>

// The units suffix that a value field may carry ("12.3cm"): absent, whole, begun ("12.3c", Intermediate)
// or after a blank. Only classifies text; never rewrites it.
class UnitsSuffixValidatorLogic
{
public:
    virtual ~UnitsSuffixValidatorLogic() = default;

protected:
    using BaseValidate = std::function<QValidator::State(QString&, int&)>;

    // (text without the longest end that begins the units, length of that end)
    std::pair<QString, qsizetype> _units_suffix_split(const QString& text) const;
    // The base check sees copies: nothing it changes reaches the line edit.
    QValidator::State _validate_with_units(const QString& input, int pos, const BaseValidate& base_validate) const;

    QString _units;
};

// Accepts exactly what the value field reads back: C-locale digits, no group separators.
class UnitsAwareIntValidator : public QIntValidator, public UnitsSuffixValidatorLogic
{
    Q_OBJECT

public:
    UnitsAwareIntValidator(int bottom, int top, const QString& units = QString(), QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

// As the integer form; standard notation only, so "1e1" is refused rather than read back as 1.
class UnitsAwareDoubleValidator : public QDoubleValidator, public UnitsSuffixValidatorLogic
{
    Q_OBJECT

public:
    UnitsAwareDoubleValidator(double bottom, double top, int decimals, const QString& units = QString(),
                              QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

// The locale every value-field validator judges with, whatever the user's locale.
QLocale valueFieldLocale();
