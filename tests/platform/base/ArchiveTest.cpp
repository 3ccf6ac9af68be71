/*
 * Checks CArchive's byte format and its failures by storing values into an in-memory file and
 * loading the bytes back. Store runs a callback on a store-mode archive over a CMemFile and
 * returns the file's bytes. Load runs a callback on a load-mode archive over given bytes. The
 * cases cover little-endian integers, the escaped count and string-length prefixes, UTF-16
 * strings, raw blocks, truncated or oversized input that must throw CArchiveException, reads
 * across a real file, and records whose columns must agree.
 */
#include "platform/base/CArchive.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/CArray.h"
#include "tests/support/Scratch.h"

namespace {

// Each value is cast to char, so 0xFE enters as the single byte 0xFE and expected prefixes can be
// written byte by byte.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s += static_cast<char>(x);
    return s;
}

template <class Fn>
std::string Store(Fn fn) {
    // The archive lives in an inner scope and is closed before Data is read, so the returned
    // string holds everything the callback stored.
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        fn(ar);
        ar.Close();
    }
    return f.Data();
}

template <class Fn>
void Load(const std::string& bytes, Fn fn) {
    // Load never closes the archive, and it does not check that all bytes were read.
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    fn(ar);
}

TEST(Archive, IntegersAreLittleEndian) {
    // -2 becomes FE FF FF FF and 0x01020304 becomes 04 03 02 01: least significant byte first,
    // with no padding between widths.
    const std::string b = Store([](CArchive& ar) { ar << LONG{-2} << DWORD{0x01020304} << WORD{0xABCD} << BYTE{7}; });
    EXPECT_EQ(b, Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xCD, 0xAB, 0x07}));
}

// A count below 0xFFFF is one WORD. From 0xFFFF up, the WORD 0xFFFF escapes to a DWORD, so 0xFFFF
// itself costs six bytes: FF FF, then FF FF 00 00.
TEST(Archive, CountFormsAtTheirBoundaries) {
    struct Case { std::size_t count; std::string prefix; };
    const Case cases[] = {
        {0, Bytes({0x00, 0x00})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x10000, Bytes({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        CIntArray a;
        a.SetSize(static_cast<int>(c.count));
        // The last element is set to 42, so the round trip compares a nonzero value at the far end
        // rather than only zeros.
        if (c.count) a[static_cast<int>(c.count) - 1] = 42;
        const std::string b = Store([&](CArchive& ar) { a.Serialize(ar); });
        EXPECT_EQ(b.substr(0, c.prefix.size()), c.prefix) << c.count;
        // Each int element adds exactly four bytes after the prefix.
        EXPECT_EQ(b.size(), c.prefix.size() + 4 * c.count);
        CIntArray back;
        Load(b, [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(back, a) << c.count;
    }
}

// A length below 255 is one byte. 0xFF escapes to a WORD, and 0xFFFE and 0xFFFF as WORD escape
// again to a DWORD. For example, 0xFFFD fits the WORD as FF FD FF, but 0xFFFE needs FF, FF FF, FE
// FF 00 00.
TEST(Archive, StringLengthFormsAtTheirBoundaries) {
    struct Case { std::size_t len; std::string prefix; };
    const Case cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {256, Bytes({0xFF, 0x00, 0x01})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        const CString s(std::string(c.len, 'x'));
        const std::string b = Store([&](CArchive& ar) { ar << s; });
        EXPECT_EQ(b.substr(0, c.prefix.size()), c.prefix) << c.len;
        EXPECT_EQ(b.size(), c.prefix.size() + c.len) << c.len;
        // back starts non-empty, so a load that left it unchanged would fail for every length.
        CString back("stale");
        Load(b, [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(back, s) << c.len;
        // The forms without a CString write and read the same bytes; 0xFFFF does not fit the
        // archive's buffer behind its prefix and comes through the spill.
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteString(s.view()); }), b) << c.len;
        // The extra bytes are a second string of length 1, "z", so the first read must stop
        // exactly at its end.
        Load(b + "\x01z", [&](CArchive& ar) {
            std::string spill;
            EXPECT_EQ(ar.ReadString(spill), s.view()) << c.len;
            EXPECT_EQ(ar.ReadString(spill), "z") << c.len;
        });
    }
}

TEST(Archive, WideStringsAreReadAsCodePage932) {
    // 0xFF 0xFFFE marks UTF-16; then the length in units: "表a" = 2 units.
    const std::string b = Bytes({0xFF, 0xFE, 0xFF, 0x02, 0x68, 0x88, 0x61, 0x00});
    CString s;
    Load(b, [&](CArchive& ar) { ar >> s; });
    // The two UTF-16 units come back as three code page 932 bytes: two for the kanji and one for
    // 'a'.
    EXPECT_EQ(s, CString("\x95\x5C" "a"));
    // A wide character with no code page 932 form becomes '?'.
    Load(Bytes({0xFF, 0xFE, 0xFF, 0x01, 0xE9, 0x00}), [&](CArchive& ar) { ar >> s; });
    EXPECT_EQ(s, "?");
    Load(b, [&](CArchive& ar) {
        std::string spill;
        EXPECT_EQ(ar.ReadString(spill), "\x95\x5C" "a");
    });
}

TEST(Archive, StringArraysAndRawBlocksRoundTrip) {
    CStringArray strings;
    strings.Add(CString("\x95\x5C"));
    strings.Add(CString());
    strings.Add(CString(std::string(300, 'y')));
    CRectArray rects;
    rects.Add(CRect(1, -2, 3, -4));
    LOGFONT lf{};
    lf.lfHeight = -150;
    std::memcpy(lf.lfFaceName, "ab\0junk", 7);
    CLogFontArray fonts;
    fonts.Add(lf);
    const std::string b = Store([&](CArchive& ar) {
        strings.Serialize(ar);
        rects.Serialize(ar);
        fonts.Serialize(ar);
    });
    // Each term comes from the stored data. The string count is 2. The two-byte string is 1+2, the
    // empty string is 1, and the 300-byte string is 3+300 because 300 needs the FF escape. The
    // rect count is 2 plus four LONGs making 16. The font count is 2 plus the 60-byte LOGFONT
    // block.
    EXPECT_EQ(b.size(), 2 + (1 + 2) + 1 + (3 + 300) + 2 + 16 + 2 + 60u);
    // The last 80 bytes are the rect array (2+16) and the font array (2+60). Their first 18 are
    // count 1 and the LONGs 1, -2, 3, -4.
    EXPECT_EQ(b.substr(b.size() - 80, 18), Bytes({0x01, 0x00, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 0xFC, 0xFF, 0xFF, 0xFF}));
    CStringArray s2;
    CRectArray r2;
    CLogFontArray f2;
    Load(b, [&](CArchive& ar) {
        s2.Serialize(ar);
        r2.Serialize(ar);
        f2.Serialize(ar);
    });
    EXPECT_EQ(s2, strings);
    EXPECT_EQ(r2, rects);
    EXPECT_EQ(std::memcmp(f2[0].lfFaceName, "ab\0junk", 7), 0) << "bytes after the NUL are kept";
}

TEST(Archive, EveryTruncationFailsCleanly) {
    CStringArray strings;
    strings.Add(CString("abc"));
    strings.Add(CString(std::string(260, 'z')));
    CPointArray points;
    points.Add(CPoint(5, -6));
    const std::string full = Store([&](CArchive& ar) {
        ar << LONG{7};
        strings.Serialize(ar);
        points.Serialize(ar);
    });
    // Every proper prefix is tried, from the empty input through one byte short, and each must
    // throw.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        CStringArray s2;
        s2.Add(CString("kept"));
        CPointArray p2;
        EXPECT_THROW(Load(full.substr(0, cut), [&](CArchive& ar) {
                         LONG n;
                         ar >> n;
                         s2.Serialize(ar);
                         p2.Serialize(ar);
                     }),
                     CArchiveException)
            << "cut at " << cut;
    }
}

TEST(Archive, HugeCountsFailBeforeAllocating) {
    // The WORD escape is followed by the DWORD 0xFFFFFFFF, with only 100 bytes behind it.
    std::string b = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    b += std::string(100, '\0');
    CRectArray rects;
    EXPECT_THROW(Load(b, [&](CArchive& ar) { rects.Serialize(ar); }), CArchiveException);
    CStringArray strings;
    EXPECT_THROW(Load(b, [&](CArchive& ar) { strings.Serialize(ar); }), CArchiveException);
    CString s;
    // The length is FF, then FF FF, then FF FF FF FF, declaring 0xFFFFFFFF bytes where only two
    // follow.
    EXPECT_THROW(Load(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2}), [&](CArchive& ar) { ar >> s; }),
                 CArchiveException);
}

TEST(Archive, ReadsAcrossTheBufferFromARealFile) {
    const auto path = testsupport::ScratchDir() / "ostrela-archive-test.bin";
    CStringArray strings;
    // Lengths cycle through 0..299, so both the one-byte and the escaped three-byte length forms
    // appear many times.
    for (int i = 0; i < 2000; ++i) strings.Add(CString(std::string(static_cast<std::size_t>(i % 300), 'a' + i % 26)));
    {
        CFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        strings.Serialize(ar);
        ar.Close();
        f.Close();
    }
    CStringArray back;
    {
        CFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeRead));
        CArchive ar(&f, CArchive::load);
        back.Serialize(ar);
        // Nothing may be left unread once the array is loaded.
        EXPECT_EQ(ar.BytesLeft(), 0u);
    }
    EXPECT_EQ(back, strings);
    std::filesystem::remove(path);
}

TEST(Archive, WrongDirectionIsAnArchiveError) {
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    LONG n;
    // Reading from a store-mode archive must throw rather than return a value.
    EXPECT_THROW(ar >> n, CArchiveException);
}

}  // namespace

// A record of a string column, a byte in between and an int column: the first column's count
// pays for whole records, and the second must repeat it.
TEST(Archive, ColumnsOfARecordAreCheckedAsWholeRecords) {
    struct Case {
        const char* why;
        std::string bytes;
        bool accepted;
    };
    // After the first two-byte count, case one holds 13 bytes. These are two one-byte empty
    // strings, the byte 9, the second count, and two four-byte ints: the least two records allow.
    // Case two holds only 9 bytes. Case three's first count of 1 disagrees with the second count
    // of 2.
    const Case cases[] = {
        {"two whole records, empty strings: the tightest file",
         Bytes({2, 0, 0, 0, 9, 2, 0, 1, 0, 0, 0, 2, 0, 0, 0}), true},
        {"room for two strings but one int: refused at the first count", Bytes({2, 0, 0, 0, 9, 2, 0, 1, 0, 0, 0}), false},
        {"the second column with another count", Bytes({1, 0, 0, 9, 2, 0, 1, 0, 0, 0, 2, 0, 0, 0}), false},
    };
    for (const Case& c : cases) {
        CStringArray texts;
        CIntArray numbers;
        bool accepted = true;
        try {
            Load(c.bytes, [&](CArchive& ar) {
                CArchiveRecords records(ar);
                records.Record(texts, numbers);
                texts.Serialize(ar);
                BYTE b;
                ar >> b;
                numbers.Serialize(ar);
            });
        } catch (const CArchiveException&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, c.accepted) << c.why;
    }
}
