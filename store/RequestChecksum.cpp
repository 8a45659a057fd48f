/*
 * Hashes the text with a single OpenSSL call and writes each digest byte as two hex digits.
 */
#include "store/RequestChecksum.h"

#include <openssl/evp.h>

#include <stdexcept>

std::string RequestChecksum::Of(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1)
        throw std::runtime_error("SHA-1 digest failed");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: byte 0x3f gives '3', then 'f'.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}
