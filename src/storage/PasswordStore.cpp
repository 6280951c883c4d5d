/*
 * Checks and changes the access password kept in the password store's INI file. Both entry points
 * open the store as an IniFile, read its one value and pass it to compareWithStored. That function
 * verifies an Argon2 hash string through libsodium, or unscrambles the older form with TCrypt and
 * compares the plain texts. changePassword then hashes the new password, writes it back through
 * IniFile::release, and maps a lock held elsewhere to StoreInUse.
 */
#include "storage/PasswordStore.h"

#include "core/Crypt.h"
#include "core/Text.h"
#include "storage/IniFile.h"
#include "storage/ProgramFolder.h"

#include <sodium.h>

#include <optional>

namespace storage {

namespace {

// sodium_init runs once, on first use, and its result is kept for every later call.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool isHash(const QString& stored) { return stored.startsWith(QLatin1StringView("$argon2")); }

enum class Stored { Matches, Differs, Unreadable };

// Compares the typed password with the stored value (hash or old scrambled text).
Stored compareWithStored(const QString& stored, QStringView typed)
{
    const QString wanted = normalisedPassword(typed);
    // An empty normalised password never matches, so a blank entry is refused whatever is stored.
    if (wanted.isEmpty())
        return Stored::Differs;
    if (isHash(stored)) {
        if (!sodiumReady())
            return Stored::Unreadable;
        const QByteArray hash = stored.toLatin1();
        // A string of crypto_pwhash_STRBYTES characters or more cannot be a NUL-terminated
        // libsodium hash, and a negative result from needs_rehash means its parameters could not
        // be parsed.
        if (hash.size() >= crypto_pwhash_STRBYTES ||
            crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                           crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0) {
            return Stored::Unreadable;  // not a hash libsodium can read
        }
        // The typed password is compared in its normalised UTF-8 form, the same form hashPassword
        // hashes.
        const QByteArray password = wanted.toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), password.constData(),
                                        static_cast<unsigned long long>(password.size())) == 0
                   ? Stored::Matches
                   : Stored::Differs;
    }
    const std::optional<QString> plain = core::TCrypt::Desencripta(stored);
    if (!plain)
        return Stored::Unreadable;
    return core::platformTrim(*plain) == wanted ? Stored::Matches : Stored::Differs;
}

}  // namespace

QString passwordStorePath() { return programFile(QString::fromLatin1(kPasswordStoreFileName)); }

QString normalisedPassword(QStringView typed) { return core::platformTrim(core::upperAZ(typed.toString())); }

QString hashPassword(QStringView typed)
{
    if (!sodiumReady())
        return {};
    const QByteArray password = normalisedPassword(typed).toUtf8();
    // crypto_pwhash_str writes a NUL-terminated ASCII string here, so the Latin-1 conversion keeps
    // it exactly.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.constData(), static_cast<unsigned long long>(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        // Failure gives the empty text, which changePassword reports as StoreUnwritable.
        return {};
    }
    return QString::fromLatin1(out);
}

PasswordCheck checkPassword(QStringView typed)
{
    IniFile store(passwordStorePath());
    // Only an unreadable store ends the check here; a missing store is an empty set whose value
    // still goes through the comparison.
    if (!store.isReadable())
        return PasswordCheck::StoreUnreadable;
    switch (compareWithStored(store.value(kPasswordSection, kPasswordKey), typed)) {
    case Stored::Matches: return PasswordCheck::Accepted;
    case Stored::Differs: return PasswordCheck::Refused;
    case Stored::Unreadable: break;
    }
    return PasswordCheck::StoreUnreadable;
}

PasswordChange changePassword(QStringView oldTyped, QStringView newTyped, QStringView confirmation)
{
    IniFile store(passwordStorePath());
    if (!store.isReadable())
        return PasswordChange::StoreUnreadable;
    switch (compareWithStored(store.value(kPasswordSection, kPasswordKey), oldTyped)) {
    case Stored::Matches: break;
    case Stored::Differs: return PasswordChange::OldPasswordWrong;
    case Stored::Unreadable: return PasswordChange::StoreUnreadable;
    }
    // Trimmed texts are compared before any upper-casing, so "abc" and "ABC" are not confirmed,
    // although both would be stored as the same hash.
    if (core::platformTrim(newTyped.toString()) != core::platformTrim(confirmation.toString()))
        return PasswordChange::NotConfirmed;
    if (normalisedPassword(newTyped).isEmpty())
        return PasswordChange::NewPasswordEmpty;
    const QString hash = hashPassword(newTyped);
    if (hash.isEmpty())
        return PasswordChange::StoreUnwritable;
    store.setValue(kPasswordSection, kPasswordKey, hash);
    // release is called here so a write failure can be reported, since the destructor would lose
    // it. InUse becomes StoreInUse and any other failure becomes StoreUnwritable.
    if (const FileStatus written = store.release(); !written)
        return written.error() == FileError::InUse ? PasswordChange::StoreInUse : PasswordChange::StoreUnwritable;
    return PasswordChange::Changed;
}

}  // namespace storage
