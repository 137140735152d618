#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Encrypts texts with a password, to and from Base64.
class AES {
public:
    static std::string Encrypt(const std::string& text, const std::string& password);
    static std::string Encrypt(const std::vector<std::uint8_t>& bytes, const std::string& password);
    static std::string Decrypt(const std::string& text, const std::string& password);
};
