#include "Common/GUI/UnitsAwareValidators.h"

QLocale valueFieldLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

std::pair<QString, qsizetype> UnitsSuffixValidatorLogic::_units_suffix_split(const QString& text) const
{
    if (_units.isEmpty())
        return {text, 0};
    const qsizetype max_k = std::min(text.size(), _units.size());
    qsizetype matched_len = 0;
    // Every length is tried: the longest match wins.
    for (qsizetype i = 1; i <= max_k; ++i) {
        if (text.right(i) == _units.left(i))
            matched_len = i;
    }
    if (matched_len > 0)
        return {text.left(text.size() - matched_len), matched_len};
    return {text, 0};
}

QValidator::State UnitsSuffixValidatorLogic::_validate_with_units(const QString& input, int pos,
                                                                  const BaseValidate& base_validate) const
{
    auto [numeric_part, matched_len] = _units_suffix_split(input);
    qsizetype end = numeric_part.size();
    while (end > 0 && numeric_part.at(end - 1).isSpace())
        --end;
    numeric_part.truncate(end);
    int mapped_pos = static_cast<int>(std::min<qsizetype>(pos, numeric_part.size()));
    const QValidator::State state = base_validate(numeric_part, mapped_pos);
    if (matched_len == 0)
        return state;
    if (matched_len < _units.size())
        return state == QValidator::Invalid ? QValidator::Invalid : QValidator::Intermediate;
    return state;
}

UnitsAwareIntValidator::UnitsAwareIntValidator(int bottom, int top, const QString& units, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
    setLocale(valueFieldLocale());
    _units = units;
}

QValidator::State UnitsAwareIntValidator::validate(QString& input, int& pos) const
{
    return _validate_with_units(input, pos,
                                [this](QString& text, int& at) { return QIntValidator::validate(text, at); });
}

UnitsAwareDoubleValidator::UnitsAwareDoubleValidator(double bottom, double top, int decimals, const QString& units,
                                                     QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    setLocale(valueFieldLocale());
    setNotation(QDoubleValidator::StandardNotation);
    _units = units;
}

QValidator::State UnitsAwareDoubleValidator::validate(QString& input, int& pos) const
{
    return _validate_with_units(input, pos,
                                [this](QString& text, int& at) { return QDoubleValidator::validate(text, at); });
}
