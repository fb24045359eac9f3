#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "key_buffer.h"
#include "key_order.h"

namespace {

// Keys live in a buffer with bytes to spare after them, as they do in the
// merge; the spare bytes differ between the two keys and must not count.
struct Keys {
  char a[64];
  char b[64];
  Keys(const std::string& x, const std::string& y) {
    std::memset(a, 'A', sizeof a);
    std::memset(b, 'z', sizeof b);
    std::memcpy(a, x.data(), x.size());
    std::memcpy(b, y.data(), y.size());
  }
};

int Sign(int n) { return (n > 0) - (n < 0); }

// Unsigned byte order at every length around the eight-byte steps.
TEST(CompareKeys, OrdersUnsignedBytesLikeMemcmpAtEveryLength) {
  for (size_t length = 0; length <= 20; ++length) {
    for (size_t differing = 0; differing <= length; ++differing) {
      std::string x(length, 'm'), y(length, 'm');
      if (differing < length) y[differing] = '\xe9';  // a high byte sorts last
      const Keys keys(x, y);
      const std::string_view a(keys.a, length), b(keys.b, length);
      const int expected = Sign(std::memcmp(x.data(), y.data(), length));
      EXPECT_EQ(Sign(CompareKeys(a, b)), expected) << length << " " << differing;
      EXPECT_EQ(Sign(CompareKeys(b, a)), -expected);
      EXPECT_EQ(KeysEqual(a, b), expected == 0);
    }
    const Keys prefix(std::string(length, 'k'), std::string(length + 1, 'k'));
    EXPECT_LT(CompareKeys({prefix.a, length}, {prefix.b, length + 1}), 0);
    EXPECT_FALSE(KeysEqual({prefix.a, length}, {prefix.b, length + 1}));
  }
}

// Every byte value at every place of a word, beside neighbours that could
// carry into it.
TEST(UpperCaseWord, FoldsOnlyAToZWhateverStandsBeside) {
  for (int value = 0; value < 256; ++value) {
    for (int place = 0; place < 8; ++place) {
      for (unsigned char beside : {0x00, 0x60, 0x7b, 0xff}) {
        unsigned char bytes[8], expected[8];
        std::memset(bytes, beside, 8);
        bytes[place] = static_cast<unsigned char>(value);
        for (int i = 0; i < 8; ++i) expected[i] = static_cast<unsigned char>(UpperCaseLetter(bytes[i]));
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        word = UpperCaseWord(word);
        ASSERT_EQ(std::memcmp(&word, expected, 8), 0) << value << " at " << place;
      }
    }
  }
}

// Keys of every length up to three blocks, made of every byte value, with the
// bytes after them untouched in meaning.
TEST(UpperCaseKey, FoldsOnlyAToZInKeysOfEveryLength) {
  std::string source(3 * copySlack + copySlack, '\0');
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>((i * 37 + 11) % 256);
  KeyBuffer key;
  for (size_t length = 0; length <= 3 * copySlack; ++length) {
    for (size_t start : {size_t{0}, size_t{1}, size_t{7}}) {
      const std::string_view text(source.data() + start, std::min(length, source.size() - copySlack - start));
      std::string expected(text);
      for (char& c : expected) c = UpperCaseLetter(c);
      UpperCaseKey(key, text);
      ASSERT_EQ(KeyText(key), expected) << "length " << length << " from " << start;
    }
  }
}

}  // namespace
