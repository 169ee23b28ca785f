#include "StoredNumber.h"

#include "StorageError.h"

#include <QRegularExpression>

int readStoredNumber(const QString& value, const QString& key, const QString& filePath)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    int number = 0;
    if (decimal.match(value).hasMatch())
        number = value.toInt(&ok, 10);
    if (!ok)
        throw StorageError(QStringLiteral("\"%1\" is not a valid integer value for the key \"%2\" (%3)")
                               .arg(value, key, filePath));
    return number;
}
