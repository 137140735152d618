/*
 * Checks the cipher helpers, the filter for links and the reading of game files, mostly by the
 * input that they must turn down.
 */
#include <gtest/gtest.h>

#include "engine/system/Application.h"
#include "engine/system/Cipher.h"
#include "engine/system/Links.h"

using namespace Engine;

TEST(Cipher, MatchesThePublishedVectorsAndRefusesBadInput) {
    EXPECT_EQ(Cipher::ToBase64(Cipher::DeriveKey("password", "salt", 2, 20)), "6mjZIitar1wESghofa2O7LcvxMm=");
    const std::string zeros(Cipher::BlockSize, '\0');
    EXPECT_EQ(Cipher::ToBase64(Cipher::EncryptBlocks(zeros, zeros, zeros)), "ZulL1O+KLDuITPpZyjQrLg==");
    EXPECT_EQ(Cipher::DecryptBlocks(Cipher::FromBase64("ZulL1O+KLDuITPpZyjQrLg=="), zeros, zeros), zeros);

    // A wrong length, padding in the middle, foreign characters, and padding alone.
    for (const char* bad : {"abc", "a=bc", "ab!?", "===="})
        EXPECT_THROW(Cipher::FromBase64(bad), std::invalid_argument);
    EXPECT_THROW(Cipher::DecryptBlocks("short", zeros, zeros), std::invalid_argument);
}

TEST(Links, OnlyWebAndMailAddressesReachTheOpener) {
    // This opener accepts whatever it is given, so a false from Open means that the address was
    // turned down before reaching it.
    Links::SetOpener([](const std::string&) { return true; });
    // Shell characters in a web address are no reason to refuse it.
    EXPECT_TRUE(Links::Open("https://example.org/a?b=$(c);d"));
    for (const char* bad : {"", "--help", "file:///etc/passwd", "/bin/sh", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(Links::Open(bad)) << bad;
    }
}

TEST(Application, ReadsGameFilesOnlyInsideTheDataFolder) {
    EXPECT_TRUE(Application::ReadGameFile("remote_config.json"));
    // Starts inside the folder but climbs out of it again.
    EXPECT_FALSE(Application::ReadGameFile("a/../../CMakeLists.txt"));
    EXPECT_FALSE(Application::ReadGameFile("/proc/version"));
}
