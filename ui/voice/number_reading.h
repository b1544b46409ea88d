#pragma once

#include <QString>

namespace zantie {

// How the caller says ball `number` (1 to 75) aloud: its Japanese reading in hiragana, then ばん,
// as in じゅうにばん. Kana, not digits and 番: a voice that reads no kanji (espeak-ng's) reads
// kana right.
QString number_reading(int number);

}  // namespace zantie
