/* Writes a password store ("unins000.dll") holding the hash of one password, the
 * way the program stores it: libsodium's crypto_pwhash_str (interactive limits) of
 * the password with a-z upper-cased and blanks and control characters removed at
 * both ends. ASCII passwords only.
 *
 *   cc -O2 -o /tmp/make_password_store scripts/make_password_store.c -lsodium
 *   /tmp/make_password_store corvesta > src/resources/store/unins000.dll
 */
#include <sodium.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s PASSWORD > unins000.dll\n", argv[0]);
        return 2;
    }
    if (sodium_init() < 0)
        return 1;
    char password[1024];
    size_t begin = 0, end = strlen(argv[1]);
    if (end >= sizeof password)
        return 2;
    for (size_t i = 0; i < end; ++i) {
        unsigned char c = (unsigned char)argv[1][i];
        if (c >= 0x80) {
            fprintf(stderr, "ASCII passwords only\n");
            return 2;
        }
        password[i] = (char)(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    while (begin < end && (unsigned char)password[begin] <= 0x20)
        ++begin;
    while (end > begin && (unsigned char)password[end - 1] <= 0x20)
        --end;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password + begin, end - begin, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return 1;
    printf("[Accesso]\nValore=%s\n", hash);
    return 0;
}
