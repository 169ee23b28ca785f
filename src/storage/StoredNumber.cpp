/*
 * Turns stored text into an int by a pattern check followed by the conversion; the raising form
 * wraps the one that returns nothing on failure.
 */
#include "StoredNumber.h"

#include "StorageError.h"

#include <QCoreApplication>
#include <QRegularExpression>

std::optional<int> parseStoredNumber(const QString& value)
{
    // toInt alone would also take " 12", with a space in front.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    int number = 0;
    if (decimal.match(value).hasMatch())
        number = value.toInt(&ok, 10);
    // 2147483648 passes the pattern but overflows int, so ok is false and nothing is returned.
    return ok ? std::optional<int>(number) : std::nullopt;
}

int readStoredNumber(const QString& value, const QString& key, const QString& filePath)
{
    const std::optional<int> number = parseStoredNumber(value);
    if (!number)
        throw StorageError(QCoreApplication::translate(
            "StoredNumber", "\"%1\" is not a valid integer value for the key \"%2\" (%3)")
                               .arg(value, key, filePath));
    return *number;
}
