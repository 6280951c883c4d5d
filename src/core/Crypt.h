#pragma once
// TCrypt: the password scrambler of the original password store. Kept so that a
// store still holding a scrambled password can be read; new passwords are stored as
// a salted slow hash (storage/PasswordStore.h).
//
// Encripta: K := K0; for every character, b := the low 8 bits of its code,
// c := b XOR (K >> 8), append c as two upper-case hexadecimal digits,
// K := ((c + K) * M + A) mod 65536.
// Desencripta runs the same key on the scrambled values and gives the text back.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace core {

class TCrypt {
public:
    // The three 16-bit constants, the same in both directions. A store written with
    // one choice of values can only be read with the same values.
    static constexpr std::uint16_t K0 = 981;   // start key
    static constexpr std::uint16_t M = 12674;  // multiplier
    static constexpr std::uint16_t A = 35891;  // addend

    // The scrambled form of `text`: two upper-case hexadecimal digits per character.
    static QString Encripta(QStringView text);

    // The text whose scrambled form is `hex` (digits in either case; an odd last digit
    // is ignored). Nothing when a pair of digits is not a hexadecimal number.
    static std::optional<QString> Desencripta(QStringView hex);
};

}  // namespace core
