#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Cryptographic building blocks. Strings hold raw bytes here, and bad input throws std::invalid_argument.
namespace Engine::Cipher {

constexpr std::size_t BlockSize = 16;  ///< Bytes.

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keyBytes);

// AES in CBC mode without padding: the data is a whole number of blocks, the key 16, 24 or 32 bytes.
std::string EncryptBlocks(std::string_view plain, std::string_view key, std::string_view initialVector);
std::string DecryptBlocks(std::string_view encrypted, std::string_view key, std::string_view initialVector);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace Engine::Cipher
