#include "platform/storage/cipher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// tests/data/storage/enciphered.bin was made with
//   openssl enc -aes-256-cbc -K $(printf %s "$KEY" | xxd -p -c 64) -iv $(printf %s "$IV" | xxd -p -c 64)
// from the text below: the key and vector are used as their ASCII bytes.
const char* kKey = "Qm7xR2pLk9Vb4Nw8Zt1Hs6Jd3Fg5Yc0A";
const char* kIv = "Pq4Ws8Ek2Rn6Tm1B";

std::vector<std::uint8_t> Fixture() {
    std::ifstream in(std::string(QM_TEST_DATA) + "/storage/enciphered.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(Cipher, AFileEncipheredByTheCommandLineToolIsRead) {
    auto plain = Cipher::DecryptAes256Cbc(Fixture(), kKey, kIv);
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), "A save from an older build, enciphered.\n");
}

TEST(Cipher, WhatCannotBeDecipheredSaysWhy) {
    std::vector<std::uint8_t> bytes = Fixture();
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string key, iv, says;
    };
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    Case cases[] = {
        {bytes, "", kIv, "key"},
        {bytes, kKey, "short", "vector"},
        {cut, kKey, kIv, "whole blocks"},
        {{}, kKey, kIv, "whole blocks"},
        {bytes, "Qm7xR2pLk9Vb4Nw8Zt1Hs6Jd3Fg5Yc0B", kIv, "padding"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Cipher::DecryptAes256Cbc(c.bytes, c.key, c.iv, &why)) << c.says;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
}
