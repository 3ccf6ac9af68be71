// The template and transfer files keep independent arrays, so no record bounds a count: a huge
// string array early in a file that ends right after it used to be built in full (32 bytes of
// memory per one-byte empty string) before the missing arrays behind it were found.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "shared/CLabelSheetTemplate.h"
#include "shared/CTransferFile.h"
#include "tests/platform/base/ReadPeak.h"

namespace {

constexpr std::uint32_t kHuge = 8u << 20;

TEST(HostileFile, AHugeStringArrayIsRefusedWithinAFewTimesTheFileInMemory) {
    const std::string templateHeader(100, '\0');  // the sheet and twenty-one integers
    struct Case {
        const char* why;
        bool transfer;  // else a template file
        int before;     // empty arrays in front of the huge one
    };
    const Case cases[] = {
        {"transfer file: title strings, contents missing", true, 0},
        {"template: first reserved strings, the rest missing", false, 10},
        {"template: seventh reserved strings, the eighth record missing", false, 28},
    };
    for (const Case& c : cases) {
        const std::string bytes = readpeak::HugeColumn(c.transfer ? std::string() : templateHeader, c.before, kHuge);
        const readpeak::Outcome o = readpeak::Measure([&] {
            CMemFile file(bytes);
            BOOL ok;
            if (c.transfer) {
                CStringArray title, contents;
                ok = CTransferFile::Read(file, title, contents);
            } else {
                CLabelSheetTemplate t;
                ok = t.Read(file);
            }
            if (!ok) throw CArchiveException(CArchiveException::endOfFile);
        });
        EXPECT_EQ(o.end, readpeak::Outcome::refused) << c.why;
        if (readpeak::kPeakIsTheReaders) {
            EXPECT_LE(o.peakBytes, 2 * bytes.size() + (16u << 20)) << c.why;
        }
    }
}

// The same arrays in a whole file: nothing to refuse, so every empty string is built. A string
// object is what such a file costs in memory, so the bound is its size per file byte.
TEST(HostileFile, AWholeFileOfEmptyStringsReadsWithinEightTimesItsSize) {
    constexpr int kStrings = 4 << 20;
    CLabelSheetTemplate t;
    for (int i = 0; i < kStrings; ++i) t.arReserved3Str.Add(CString());
    CStringArray title, contents;
    for (int i = 0; i < kStrings; ++i) title.Add(CString());
    contents.Add("\x95\x5C");
    struct Case {
        const char* why;
        bool transfer;
    };
    for (const Case& c : {Case{"template", false}, Case{"transfer file", true}}) {
        CMemFile stored;
        {
            CArchive ar(&stored, CArchive::store);
            if (c.transfer) {
                title.Serialize(ar);
                contents.Serialize(ar);
            } else {
                t.Serialize(ar);
            }
            ar.Close();
        }
        const std::string bytes = stored.Data();
        const readpeak::Outcome o = readpeak::Measure([&] {
            CMemFile file(bytes);
            if (c.transfer) {
                CStringArray backTitle, backContents;
                if (!CTransferFile::Read(file, backTitle, backContents) || backTitle.GetSize() != kStrings)
                    throw std::runtime_error("not all of it read");
            } else {
                CLabelSheetTemplate back;
                if (!back.Read(file) || back.arReserved3Str.GetSize() != kStrings)
                    throw std::runtime_error("not all of it read");
            }
        });
        EXPECT_EQ(o.end, readpeak::Outcome::accepted) << c.why;
        if (readpeak::kPeakIsTheReaders) {
            EXPECT_LE(o.peakBytes, 8 * bytes.size() + (16u << 20)) << c.why;
        }
    }
}

// The skim reads ahead on the same file: the archive must go on exactly where the template ended,
// also when the template starts in the middle of the archive's buffer and spans a block refill.
TEST(HostileFile, ATemplateInsideALongerArchiveLeavesTheArchiveAfterIt) {
    CLabelSheetTemplate t;
    t.rcSheet = CRect(0, 0, 2100, -2970);
    for (int i = 0; i < 9000; ++i) t.arTextRectTitle.Add(CRect(i, -i, i + 10, -i - 10));
    t.arReserved3Str.Add("\x95\x5C");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<LONG>(7);
        t.Serialize(ar);
        ar << static_cast<LONG>(1234);
        ar.Close();
    }
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load);
    LONG before = 0, after = 0;
    ar >> before;
    CLabelSheetTemplate back;
    back.Serialize(ar);
    ar >> after;
    EXPECT_EQ(before, 7);
    EXPECT_EQ(after, 1234);
    EXPECT_EQ(back.arTextRectTitle, t.arTextRectTitle);
    EXPECT_EQ(back.arReserved3Str, t.arReserved3Str);
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

}  // namespace
