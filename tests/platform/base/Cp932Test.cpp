#include "platform/base/Cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <random>
#include <string>

#include "platform/base/CString.h"

namespace {

// 表 is 95 5C and ソ is 83 5C: their trail byte is the backslash.
const CString kHyou("\x95\x5C");
const CString kSo("\x83\x5C");

TEST(Cp932, DecodesAsTheWindowsTableDoes) {
    struct Case { const char* cp932; const char* utf8; const char* why; };
    const Case cases[] = {
        {"\x81\x60", "\xEF\xBD\x9E", "wave dash is U+FF5E, not U+301C"},
        {"\x81\x7C", "\xEF\xBC\x8D", "minus is U+FF0D, not U+2212"},
        {"\x95\x5C", "\xE8\xA1\xA8", "trail byte 0x5C"},
        {"A4\x96\xB3\x92\x6E", "A4\xE7\x84\xA1\xE5\x9C\xB0", "A4無地"},
        {"\xB1", "\xEF\xBD\xB1", "half-width katakana"},
    };
    for (const Case& c : cases) EXPECT_EQ(cp932::ToUtf8(c.cp932), c.utf8) << c.why;
}

TEST(Cp932, EncodesAsTheWindowsTableDoes) {
    EXPECT_EQ(cp932::FromUtf8("\xE2\x89\x92"), "\x81\xE0");  // ≒
    EXPECT_EQ(cp932::FromUtf8("\xEF\xBD\x9E"), "\x81\x60");  // ～
    EXPECT_EQ(CString::FromUtf8("A4無地"), CString("A4\x96\xB3\x92\x6E"));
}

TEST(Cp932, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(cp932::FromUtf8("a\xF0\x9F\x98\x80" "b"), "a?b");  // emoji
    EXPECT_EQ(cp932::FromUtf8("x\xC3\xA9y"), "x?y");            // é has no code page 932 form
    EXPECT_EQ(cp932::FromUtf8("\xFF" "z"), "?z");               // not UTF-8 at all
    std::string exact;
    EXPECT_FALSE(cp932::FromUtf8Exact("x\xC3\xA9y", exact));
    EXPECT_TRUE(cp932::FromUtf8Exact("表", exact));
    EXPECT_EQ(exact, kHyou.str());
}

TEST(Cp932, InvalidBytesShowAsReplacementButStayInTheString) {
    const CString broken("a\x81");  // lead byte without trail at the end
    EXPECT_EQ(broken.ToUtf8(), "a\xEF\xBF\xBD");
    EXPECT_EQ(broken.GetLength(), 2);
    EXPECT_EQ(cp932::ToUtf8("\xA0" "b"), "\xEF\xBF\xBD" "b");
}

// The oracle: iconv on the whole text, one U+FFFD and one byte skipped at each refusal. One
// converter and one buffer serve every call: the test asks some 200 000 times.
std::string IconvToUtf8(const std::string& in) {
    static const iconv_t cd = iconv_open("UTF-8", "CP932");
    static std::string buf;
    buf.resize(std::max(buf.size(), in.size() * 4 + 4));
    std::string out;
    std::size_t pos = 0;
    while (pos < in.size()) {
        char* ip = const_cast<char*>(in.data() + pos);
        std::size_t il = in.size() - pos;
        char* op = buf.data();
        std::size_t ol = buf.size();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool refused = iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1);
        out.append(buf.data(), buf.size() - ol);
        pos = in.size() - il;
        if (refused) {
            out += "\xEF\xBF\xBD";
            ++pos;
        }
    }
    return out;
}

// The conversion keeps iconv's answers in a table instead of calling it per text; a table built
// wrongly would show other characters, or lose or invent bytes around a refused one.
TEST(Cp932, EveryByteAndPairDecodesAsIconvDoes) {
    for (int a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        ASSERT_EQ(cp932::ToUtf8(one), IconvToUtf8(one)) << "byte " << a;
        for (int b = 0; b < 256; ++b) {
            // The pair, and the pair with text after it: a refused pair goes on with its second byte.
            const std::string two = one + static_cast<char>(b), more = two + "A\x82\xA0";
            ASSERT_EQ(cp932::ToUtf8(two), IconvToUtf8(two)) << "bytes " << a << " " << b;
            ASSERT_EQ(cp932::ToUtf8(more), IconvToUtf8(more)) << "bytes " << a << " " << b;
        }
    }
    std::mt19937 rng(3);
    std::string noise(1 << 20, '\0');
    for (char& c : noise) c = static_cast<char>(rng());
    EXPECT_EQ(cp932::ToUtf8(noise), IconvToUtf8(noise)) << "a megabyte of random bytes";
    // Runs of ASCII of every length before, between and after two-byte characters with 0x5C
    // trail bytes, a half-width kana and a cut-off lead byte: runs are taken eight bytes at a time.
    std::string mixed;
    for (int n = 0; n < 40; ++n) mixed += std::string(static_cast<std::size_t>(n), '=') + "\r\n\x95\x5C\x83\x5C" + std::string(static_cast<std::size_t>(n % 9), '\\') + "\xB1";
    for (std::size_t cut = mixed.size() - 64; cut <= mixed.size(); ++cut) {
        const std::string text = mixed.substr(0, cut) + "\x95";
        ASSERT_EQ(cp932::ToUtf8(text), IconvToUtf8(text)) << "cut at " << cut;
    }
    EXPECT_EQ(cp932::ToUtf8(std::string(100000, '\xB1')), IconvToUtf8(std::string(100000, '\xB1')))
        << "text that grows by half again on the way";
}

TEST(Cp932, CharNextStepsOverTwoByteCharacters) {
    const std::string s = "a\x82\xA0" "b";  // aあb
    std::vector<std::size_t> visited;
    for (std::size_t p = cp932::CharNext(s, 0); p < s.size(); p = cp932::CharNext(s, p)) visited.push_back(p);
    EXPECT_EQ(visited, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(cp932::CharNext(s, s.size()), s.size());
    EXPECT_EQ(cp932::CharNext("\x82", 0), 1u) << "a lead byte at the end stands alone";
}

TEST(CString, FindNeverStartsOnATrailByte) {
    struct Case { CString text; CString sub; int start; int expected; const char* why; };
    const Case cases[] = {
        {kHyou, "\\", 0, -1, "the 0x5C of 表 is a trail byte"},
        {kSo + "\\", "\\", 0, 2, "a real backslash after ソ"},
        {CString("ab") + kHyou + "b", "b", 2, 4, "search resumes at a character start"},
        {CString("\x82\xA0\x82\xA0"), "\xA0\x82", 0, -1, "a match straddling two characters"},
        {CString("abc"), "", 0, 0, "an empty word occurs at the start"},
        {CString("abc"), "c", 5, -1, "start past the end"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text.Find(c.sub, c.start), c.expected) << c.why;
    EXPECT_EQ(kHyou.Find('\\'), -1);
}

TEST(CString, SubstringsCountBytesAndClamp) {
    const CString s("A4\x96\xB3\x92\x6E");
    EXPECT_EQ(s.GetLength(), 6);
    EXPECT_EQ(s.Left(2), CString("A4"));
    EXPECT_EQ(s.Mid(2, 2), CString("\x96\xB3"));
    EXPECT_EQ(s.Right(2), CString("\x92\x6E"));
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Mid(99), CString());
    EXPECT_EQ(s.Right(-1), CString());
}

TEST(CString, ComparesBytesUnsigned) {
    // Plain unsigned bytes: ASCII, then hiragana (0x82..), half-width katakana (0xA1..0xDF), and
    // the kanji of the second block (0xE0..) last.
    EXPECT_LT(CString("\x82\xA0"), CString("\xB1"));
    EXPECT_LT(CString("z"), CString("\x82\xA0"));
    EXPECT_LT(CString("\xB1"), CString("\xE0\x40"));
    EXPECT_EQ(CString("ab").Compare("ab"), 0);
    EXPECT_EQ(CString("a").Compare("b"), -1);
}

TEST(CString, FormatUsesPrintfSemantics) {
    CString s;
    s.Format("%02d/%02d/%02d", 2026, 3, 7);
    EXPECT_EQ(s, "2026/03/07");
    s.Format("%s%d", "\x95\x5C", 12);
    EXPECT_EQ(s, CString("\x95\x5C" "12"));
}

TEST(CString, ANumberIsItsDecimalDigitsAsPrintfWritesThem) {
    for (const int n : {0, 7, -1, 99999, 1000000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        CString expected;
        expected.Format("%d", n);
        EXPECT_EQ(CString::FromInt(n), expected) << n;
    }
}

TEST(CString, KeepsItsBytesAcrossTheShortAndLongForms) {
    // Lengths on both sides of the in-place form's six bytes, built each way a string is made.
    for (const int n : {0, 1, 5, 6, 7, 8, 31, 200}) {
        std::string bytes;
        for (int i = 0; i < n; ++i) bytes += static_cast<char>(i % 3 == 2 ? 0 : 0x81 + i);
        const CString made(bytes.data(), n);
        CString appended;
        for (char ch : bytes) appended += ch;
        CString copied = made;
        CString moved = std::move(copied);
        for (const CString* s : {&made, static_cast<const CString*>(&appended), static_cast<const CString*>(&moved)}) {
            EXPECT_EQ(s->GetLength(), n) << n;
            EXPECT_EQ(s->view(), bytes) << n;
            EXPECT_EQ(s->GetString()[n], '\0') << n;
        }
        // A change to one copy leaves the other as it was.
        CString changed = made;
        if (n > 0) changed.SetAt(n - 1, 'x');
        changed += "tail";
        EXPECT_EQ(made.view(), bytes) << n;
        EXPECT_EQ(changed.Left(n + 4).Right(4), CString("tail")) << n;
        changed.Empty();
        EXPECT_EQ(changed, CString()) << n;
    }
}

TEST(CString, AppendingItselfCrossesIntoTheLongForm) {
    CString s("\x95\x5C\x95");
    s += s;  // six bytes: still in place
    EXPECT_EQ(s, CString("\x95\x5C\x95\x95\x5C\x95"));
    s += s;  // twelve: the bytes move to a block of their own while being read
    EXPECT_EQ(s, CString("\x95\x5C\x95\x95\x5C\x95\x95\x5C\x95\x95\x5C\x95"));
    s = s.Mid(3);
    s += s.GetString();
    EXPECT_EQ(s.GetLength(), 18);
    EXPECT_EQ(s.Find(CString("\x95\x95")), 2);
}

}  // namespace
