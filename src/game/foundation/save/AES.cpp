/*
 * Turns text into Base64 cipher text and back with a key derived from the password on each call,
 * so both directions need the same password, salt, vector and key length.
 */
#include "game/foundation/save/AES.h"

#include "engine/system/Cipher.h"

using namespace Engine;

namespace {

std::string KeyOf(const std::string& password) {
    constexpr int Iterations = 1000;
    return Cipher::DeriveKey(password, AES::Salt, Iterations, AES::KeyLength / 8);
}

}  // namespace

std::string AES::Encrypt(const std::string& text, const std::string& password) {
    std::string padded = text;
    // Fills up the last block with zero bytes: with blocks of 16, 20 characters grow to 32, while
    // 16 or none stay as they are.
    padded.resize((text.size() + Cipher::BlockSize - 1) / Cipher::BlockSize * Cipher::BlockSize, '\0');
    return Cipher::ToBase64(Cipher::EncryptBlocks(padded, KeyOf(password), InitialVector));
}

std::string AES::Encrypt(const std::vector<std::uint8_t>& bytes, const std::string& password) {
    return Encrypt(std::string(bytes.begin(), bytes.end()), password);
}

std::string AES::Decrypt(const std::string& text, const std::string& password) {
    std::string plain = Cipher::DecryptBlocks(Cipher::FromBase64(text), KeyOf(password), InitialVector);
    while (plain.ends_with('\0')) plain.pop_back();
    return plain;
}
