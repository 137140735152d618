#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Encrypts texts with a password, to and from Base64.
class AES {
public:
    static inline int KeyLength = 128;  ///< Bits.
    // Sixteen bytes each. They are no secrets; only the password is.
    static inline std::string Salt = "Tallgate-salt-01";
    static inline std::string InitialVector = "Tallgate-init-01";

    static std::string Encrypt(const std::string& text, const std::string& password);
    static std::string Encrypt(const std::vector<std::uint8_t>& bytes, const std::string& password);
    /// Throws for a text that is not Base64 of whole blocks. Zero bytes at the end of the plain text are lost.
    static std::string Decrypt(const std::string& text, const std::string& password);
};
