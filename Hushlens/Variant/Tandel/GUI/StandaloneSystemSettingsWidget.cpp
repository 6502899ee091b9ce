#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

#include <optional>

#include <QStringList>

#include "Hushlens/UIStrings.h"

namespace {

// One part as Python's int() reads it: blanks around, one sign, digits with single underscores between them.
std::optional<QString> _shortest_integer(const QString& part)
{
    const QString text = part.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    QString digits;
    bool previous_was_digit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= '0' && c <= '9') {
            digits.append(c);
            previous_was_digit = true;
        } else if (c == '_' && previous_was_digit && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            previous_was_digit = false;
        } else {
            return std::nullopt;
        }
    }
    if (digits.isEmpty())
        return std::nullopt;
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == '0')
        ++first;
    digits = digits.mid(first);
    if (digits == "0")
        negative = false;
    return negative ? "-" + digits : digits;
}

}   // namespace

QString _prettySoftwareUpdateVersion(const QString& version)
{
    QStringList written;
    for (const QString& part : version.split('.')) {
        const auto integer = _shortest_integer(part);
        if (!integer)
            return version;
        written.append(*integer);
    }
    return written.join('.');
}

QString softwareUpdateAvailableActionText(const std::string& system_name)
{
    return system_name == "Linux" ? UIStrings::SOFTWARE_UPDATES_UPDATE_NOW() : UIStrings::SOFTWARE_UPDATES_PREPARE_UPDATE();
}

QString softwareUpdateReadyActionText(const std::string& system_name)
{
    return system_name == "Linux" ? UIStrings::SOFTWARE_UPDATES_RELAUNCH_NOW() : UIStrings::SOFTWARE_UPDATES_INSTALL();
}
