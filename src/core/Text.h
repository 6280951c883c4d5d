#pragma once
// Text helpers (LeftStr, RightStr, MidStr, IsStrANumber) and the text
// conventions the program relies on: the trim that removes every
// character up to U+0020, upper and lower case that fold only the letters a-z,
// the list-sorting comparison and the case-ignoring search.
//
// Every position and count is in UTF-16 code units, as the platform's strings are.
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace core {

// The first n characters of s; n = 0 gives the empty text, n at or beyond the
// length gives all of s.
QString LeftStr(const QString& s, quint16 n);

// The last n characters of s; n larger than the length gives all of s, n = 0 the
// empty text.
QString RightStr(const QString& s, quint16 n);

// Up to count characters of s from the 1-based position start. start = 0 is taken
// as 1; start beyond the length or count = 0 gives the empty text; a count that
// runs past the end stops at the end.
QString MidStr(const QString& s, quint16 start, quint16 count);

// True when every character of s is one of "0" to "9"; the empty text gives true.
bool IsStrANumber(QStringView s);

// The platform trim: removes every character <= U+0020 (blanks, tabs, line breaks,
// other control characters) at both ends. QString::trimmed differs (it keeps
// control characters and removes U+00A0 and other Unicode spaces).
QString platformTrim(const QString& s);
// True when s holds only characters <= U+0020 (or nothing): its trim is empty.
bool isBlank(QStringView s);

// Upper and lower case as the program uses them: only a-z <-> A-Z change; every other
// character ("è", "ß", digits, signs) stays as it is.
QString upperAZ(const QString& s);
QString lowerAZ(const QString& s);

// The comparison list windows sort by: each letter a-z counts as its capital, then
// the UTF-16 code units are compared in order (a text that is a prefix of the other
// comes first). Returns < 0, 0 or > 0.
int compareFolded(QStringView a, QStringView b);
// compareFolded(a, b) < 0; a strict weak ordering usable by std::sort.
bool lessFolded(QStringView a, QStringView b);
// A text as the folded sort reads it, without copying: its UTF-16 code units,
// or its bytes in an 8-bit code page.
struct SortText {
    const char16_t* units = nullptr;
    const char* bytes = nullptr;
    qsizetype length = 0;
};

// The order lessFolded puts `count` texts in, texts that compare equal keeping
// their order: entry k is the index of the k-th text (text(i) gives text i;
// `codes` gives the character code of each byte value for texts given as
// bytes). The texts are read a piece at a time, only as far as the sort needs,
// and each piece is folded once, never again per comparison: long shared
// beginnings (padded names) cost once per text, not once per comparison.
// (For texts all given as bytes, core/FoldedSort.h sorts with less memory.)
std::vector<qsizetype> foldedOrder(qsizetype count, const std::function<SortText(qsizetype)>& text,
                                   const char16_t* codes = nullptr);

// True when needle occurs in haystack, the letters A-Z and a-z counting as equal
// (no other character is folded). As the searches (RicercaMultiCriterio,
// TrovaSuccessivo) require, an empty needle never occurs: the answer is false.
bool containsFolded(QStringView haystack, QStringView needle);

}  // namespace core
