#pragma once

#include <cstdint>
#include <exception>

#include <QString>

#include "core/text.h"

// A text of the program in the user's language: the catalog's translation,
// in the plural form its count chooses, with its values filled in by one pass
// (a value is never searched for placeholders), each value's bytes as a
// field shows a name (fileNameText). English is the source as it stands.
QString translated(const Text& text);

// The number that chooses a count's plural form. Qt takes an int. The rules
// lrelease puts in a catalog compare n itself only with numbers below 20 and
// otherwise look at n % 10 and n % 100: a count past the int's range is stood
// in for by 1,000,000 plus its last six digits, beyond all those numbers and
// with the same remainders (checked for every shipped language by the tests).
int pluralNumber(std::int64_t count);

// The message of an error that no handler dealt with, in the user's
// language: the program's own errors translated, any other as it reads.
QString errorMessage(const std::exception& error);
// The message of something thrown that is no exception at all.
QString unexpectedErrorMessage();
