#pragma once

#include <QString>

#include <optional>

// Reads a stored number: decimal digits with an optional sign, nothing else. Anything that is
// not one raises a StorageError naming the key and the file it was read from.
int readStoredNumber(const QString& value, const QString& key, const QString& filePath);
// The same reading without the error: nothing when `value` is not such a number.
std::optional<int> parseStoredNumber(const QString& value);
