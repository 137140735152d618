/*
 * Wraps OpenSSL's key derivation, AES-CBC and Base64 in functions that take and return strings.
 * Encryption and decryption share RunBlocks and differ by a flag. No state outlives a call, and a
 * failure that OpenSSL reports becomes an exception through Require.
 */
#include "engine/system/Cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace Engine::Cipher {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool holds, const char* complaint) {
    if (!holds) {
        throw std::invalid_argument(complaint);
    }
}

// The key's length alone picks the AES variant; 16 bytes give AES-128.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("A key has 16, 24 or 32 bytes");
    }
}

std::string RunBlocks(std::string_view input, std::string_view key, std::string_view initialVector, bool encrypt) {
    // Without padding a partial block would stay inside the context and be missing from the
    // output: 20 bytes in would give 16 out.
    Require(input.size() % BlockSize == 0, "The data is not a whole number of blocks");
    // OpenSSL gets only a pointer to the vector and reads a full block from it, so a shorter one
    // would be read past its end.
    Require(initialVector.size() == BlockSize, "An initial vector is one block long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The spare block is room that OpenSSL may ask for beyond the input's size; the resize below
    // cuts it off.
    std::string output(input.size() + BlockSize, '\0');
    int written = 0;
    // The order matters: the cipher is set up, then padding is turned off, then data flows. With
    // padding on, decryption would hold back the last block for a final call, which is not made
    // here.
    Require(EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), Bytes(initialVector), encrypt) &&
                EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                EVP_CipherUpdate(context.get(), WritableBytes(output), &written, Bytes(input), Length(input)),
            "The cipher refused its input");
    output.resize(static_cast<std::size_t>(written));
    return output;
}

}  // namespace

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keyBytes) {
    std::string key(keyBytes, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), Bytes(salt), Length(salt), iterations,
                                   Length(key), WritableBytes(key)),
            "No key can be derived with these settings");
    return key;
}

std::string EncryptBlocks(std::string_view plain, std::string_view key, std::string_view initialVector) {
    return RunBlocks(plain, key, initialVector, true);
}

std::string DecryptBlocks(std::string_view encrypted, std::string_view key, std::string_view initialVector) {
    return RunBlocks(encrypted, key, initialVector, false);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the terminating zero that OpenSSL writes
    // but does not count. Five bytes reserve 9 and end as 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), Length(bytes))));
    return text;
}

std::string FromBase64(std::string_view text) {
    // If nothing but "=" is found, npos + 1 wraps to 0 and no digits remain, which also covers an
    // empty text.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    Require(text.size() % 4 == 0 && padding <= 2 && digits.find_first_of("= \t\r\n") == std::string_view::npos,
            "The text is not Base64");
    std::string bytes(text.size() / 4 * 3, '\0');
    // OpenSSL counts padding as decoded zero bytes. "TWE=" decodes to three bytes, and the resize
    // removes one to leave "Ma".
    Require(EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), Length(text)) == Length(bytes),
            "The text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Engine::Cipher
