/*
 * Scrambles text into hexadecimal pairs and back with a rolling 16-bit key. The key is advanced on
 * each scrambled value in both directions, so both sides follow the same key sequence.
 */
#include "core/Crypt.h"

namespace core {

namespace {

std::uint16_t nextKey(std::uint16_t key, std::uint32_t scrambled)
{
    // The sum and product are taken in 32 bits and masked, which equals the arithmetic mod 65536.
    return static_cast<std::uint16_t>(((scrambled + key) * TCrypt::M + TCrypt::A) & 0xFFFFu);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

}  // namespace

QString TCrypt::Encripta(QStringView text)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    QString result;
    result.reserve(text.size() * 2);
    std::uint16_t key = K0;
    for (QChar ch : text) {
        // Only the low byte of each code is kept, so decoding gives each character back as its
        // code mod 256. For "A" with K0 981, key>>8 is 3 and 0x41^3 gives "42"; the next key is
        // 1761.
        const std::uint32_t b = ch.unicode() & 0xFFu;
        const std::uint32_t c = b ^ (key >> 8);
        result += QChar(kDigits[c >> 4]);
        result += QChar(kDigits[c & 0xFu]);
        key = nextKey(key, c);
    }
    return result;
}

std::optional<QString> TCrypt::Desencripta(QStringView hex)
{
    const qsizetype n = hex.size() / 2;
    // n rounds down, so an odd trailing digit is dropped. Every slot is written before the return,
    // and on a bad pair the partial string is discarded.
    QString result(n, Qt::Uninitialized);
    std::uint16_t key = K0;
    for (qsizetype i = 0; i < n; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const std::uint32_t c = static_cast<std::uint32_t>(high * 16 + low);
        result[i] = QChar(static_cast<char16_t>(c ^ (key >> 8)));
        key = nextKey(key, c);
    }
    return result;
}

}  // namespace core
