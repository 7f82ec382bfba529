#pragma once
// Report lines 7 and 8: the slowest and the most mistyped characters. A blank is
// written as the word "medzera" after the other characters; moving it to the
// end is stored back in the record's slots.

#include "evaluation/result_record.h"

#include <string>

namespace zapis {

// "Chybné znaky:  " and the characters of `record.wrongChars`.
std::string FormatWrongChars(CResultRecord& record);

// "Najpomalšie znaky:" and the characters of `record.slowestChars`.
std::string FormatSlowestChars(CResultRecord& record);

} // namespace zapis
