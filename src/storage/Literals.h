#pragma once
// Text constants for headers.
//
// Do not write `inline constexpr QStringView k = u"...";`: with Qt 6.4 and GCC 12 the
// array constructor of QStringView is constant-evaluated in some translation units
// and initialised at run time in others (it depends on which headers came first), so
// the linker may keep a copy whose length is still 0. The (pointer, length)
// constructor is always constant.
#include <QStringView>

#include <cstddef>

namespace storage {

template <std::size_t N>
constexpr QStringView literalView(const char16_t (&text)[N])
{
    return QStringView(text, static_cast<qsizetype>(N - 1));
}

}  // namespace storage
