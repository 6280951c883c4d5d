#pragma once
// The password store: the INI file "unins000.dll" in the program folder, section
// "Accesso", key "Valore".
//
// The value holds libsodium's crypto_pwhash_str (Argon2id, interactive limits) of the
// normalised password: upper-cased (a to z only) and trimmed with the platform trim.
// The plain password is never stored. A value still in the old scrambled form (the
// hexadecimal text of core::TCrypt::Encripta) is checked through TCrypt::Desencripta,
// and the next successful change replaces it with the hash.
#include <QString>
#include <QStringView>

#include "storage/Literals.h"

namespace storage {

inline constexpr char kPasswordStoreFileName[] = "unins000.dll";
inline constexpr QStringView kPasswordSection = literalView(u"Accesso");
inline constexpr QStringView kPasswordKey = literalView(u"Valore");

enum class PasswordCheck {
    Accepted,
    Refused,          // wrong password, or no store / no stored value
    StoreUnreadable,  // the store cannot be read, or its value is neither a hash nor hexadecimal
};

enum class PasswordChange {
    Changed,
    OldPasswordWrong,  // "vecchia password errata"; the store is not written
    NotConfirmed,      // new password and confirmation differ (trimmed, case-sensitive); not written
    NewPasswordEmpty,  // the new password is blank (the window never lets this through); not written
    StoreUnreadable,   // reading failed as for PasswordCheck::StoreUnreadable; not written
    StoreUnwritable,   // the new value could not be computed or written; the old store is intact
    StoreInUse,        // another workstation held the store's lock for the whole wait; not written
};

// CartellaProgramma() + "unins000.dll".
QString passwordStorePath();

// The password as it is compared: a-z upper-cased, then platform-trimmed.
QString normalisedPassword(QStringView typed);

// The access check. A blank entry is always refused.
PasswordCheck checkPassword(QStringView typed);

// The password change: reads the store, checks the old password as the access check
// does, then that new password and confirmation are equal once trimmed (exactly, before
// any upper-casing), then writes the hash of the normalised new password. The new
// password may equal the old one. A change reported as not made is never written
// later (storage::IniFile::release).
PasswordChange changePassword(QStringView oldTyped, QStringView newTyped, QStringView confirmation);

// The stored form of a password: crypto_pwhash_str of its normalised UTF-8 text; empty
// when hashing fails (out of memory).
QString hashPassword(QStringView typed);

}  // namespace storage
