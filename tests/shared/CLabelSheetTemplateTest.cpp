/*
 * Pins down how CLabelSheetTemplate is stored. An empty template stores 164 bytes, and each
 * rectangle or ruled line adds 16 bytes to that. The file keeps its members in a fixed order,
 * matches an accepted fixture and reads back member for member. Damaged or truncated input is
 * refused, and a target already filled stays as it was. Store and Load run Serialize through a
 * CArchive over a memory file, and the fixture files come from the directory the OSTRELA_TEST_DATA
 * variable names, or tests/data.
 */
#include "shared/CLabelSheetTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/CFile.h"

namespace {

// Takes the template by non-const reference because Serialize serves both storing and loading; the
// archive is closed before Data is read so that everything it wrote is in the file.
std::string Store(CLabelSheetTemplate& t) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    t.Serialize(ar);
    ar.Close();
    return file.Data();
}

// The archive is left open: a bad stream is expected to throw CArchiveException from Serialize,
// which ExpectRejected catches with EXPECT_THROW.
void Load(CLabelSheetTemplate& t, const std::string& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    t.Serialize(ar);
}

// Reads 4 bytes at offset at in host byte order; the caller must keep at + 4 within the string.
LONG IntAt(const std::string& b, std::size_t at) {
    LONG v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// With OSTRELA_TEST_DATA unset, the path is relative to the working directory: tests/data/shared.
std::filesystem::path DataDir() {
    const char* d = std::getenv("OSTRELA_TEST_DATA");
    return std::filesystem::path(d ? d : "tests/data") / "shared";
}

// A file that does not open gives an empty string, so a comparison against it fails rather than
// the test crashing.
std::string ReadFile(const std::filesystem::path& p) {
    CFile f;
    if (!f.Open(p, CFile::modeRead)) return {};
    std::string s(static_cast<std::size_t>(f.GetLength()), '\0');
    f.Read(s.data(), static_cast<UINT>(s.size()));
    return s;
}

// Every member away from its initial value, the reserved ones included.
CLabelSheetTemplate Filled() {
    CLabelSheetTemplate t;
    t.rcSheet = CRect(0, 0, 2570, -3640);
    t.arLabelRectTitle.Add(CRect(10, -10, 500, -60));
    t.arLabelRectContents.Add(CRect(20, -100, 900, -400));
    t.arLabelRectContents.Add(CRect(1000, -100, 1900, -400));
    t.arTextRectTitle.Add(CRect(11, -11, 499, -59));
    t.arTextRectContents.Add(CRect(21, -101, 899, -399));
    t.arStartPointTitle.Add(CPoint(1, -2));
    t.arEndPointTitle.Add(CPoint(3, -4));
    t.arStartPointContents.Add(CPoint(5, -6));
    t.arEndPointContents.Add(CPoint(7, -8));
    // The 21 integers get 1 to 21 in this order, which TheFileKeepsItsOrder reads back at offsets
    // 16 to 96; v then runs on into the arrays.
    int v = 1;
    for (int* m : {&t.nMarginTopTitle, &t.nMarginBottomTitle, &t.nMarginLeftTitle, &t.nMarginRightTitle,
                   &t.nMarginTopContents, &t.nMarginBottomContents, &t.nMarginLeftContents,
                   &t.nMarginRightContents, &t.bVerticalTitle, &t.bVerticalContents, &t.bPrintFrameTitle,
                   &t.bPrintFrameContents, &t.bRoundCornerTitle, &t.bRoundCornerContents,
                   &t.bPrintKeisennTitle, &t.bPrintKeisennContents, &t.nReserved1, &t.nReserved2,
                   &t.nReserved3, &t.nReserved4, &t.nReserved5})
        *m = v++;
    // The four integer arrays get 22 to 25, one element each.
    for (CIntArray* a : {&t.arReserved1A, &t.arReserved2B, &t.arReserved5A, &t.arReserved8B}) a->Add(v++);
    // The three string arrays get 26, 27 and 28, each after the same two leading bytes; the last,
    // 28, ends the stored file.
    for (CStringArray* a : {&t.arReserved1Str, &t.arReserved4Str, &t.arReserved8Str}) {
        CString s;
        s.Format("\x95\x5C%d", v++);
        a->Add(s);
    }
    return t;
}

// The 164 bytes are 100 zero bytes for the sheet rectangle (16 bytes) and the 21 integers (84
// bytes), followed by 32 arrays that each store a 2-byte count of zero.
TEST(CLabelSheetTemplate, AnUnfilledTemplateIsEmptyAnd164Bytes) {
    CLabelSheetTemplate t;
    EXPECT_EQ(t.rcSheet, CRect(0, 0, 0, 0));
    EXPECT_EQ(t.nMarginTopTitle + t.nMarginRightContents + t.bVerticalTitle + t.bPrintKeisennContents +
                  t.nReserved1 + t.nReserved5,
              0);
    const std::string bytes = Store(t);
    ASSERT_EQ(bytes.size(), 164u);
    EXPECT_EQ(bytes, std::string(100, '\0') + [] {
        std::string counts;
        for (int i = 0; i < 32; ++i) counts += std::string(2, '\0');
        return counts;
    }());
}

// Filled numbers the switches in file order: title and contents alternate from bVertical on.
TEST(CLabelSheetTemplate, AKindsViewIsThatKindsMembers) {
    // Each case pairs a view from the const template with the members it should alias. The numbers
    // follow from Filled: title margins 1 to 4, contents margins 5 to 8, title switches 9, 11, 13
    // and 15, contents switches 10, 12, 14 and 16.
    CLabelSheetTemplate t = Filled();
    const CLabelSheetTemplate& c = t;
    struct Case {
        CLabelSheetTemplate::ConstKind k;
        bool bTitle;
        const CRectArray& arLabelRect;
        const CRectArray& arTextRect;
        const CPointArray& arStartPoint;
        const CPointArray& arEndPoint;
        int nMargin, nSwitch;  // the first margin's and the first switch's number
    } cases[] = {
        {c.TitleKind(), true, t.arLabelRectTitle, t.arTextRectTitle, t.arStartPointTitle, t.arEndPointTitle, 1, 9},
        {c.ContentsKind(), false, t.arLabelRectContents, t.arTextRectContents, t.arStartPointContents,
         t.arEndPointContents, 5, 10},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(e.bTitle ? "title" : "contents");
        const CLabelSheetTemplate::ConstKind& k = e.k;
        EXPECT_EQ(k.bTitle, e.bTitle);
        // Comparing addresses shows that the view refers to the template's own arrays and holds no
        // copies of them.
        EXPECT_EQ(&k.arLabelRect, &e.arLabelRect);
        EXPECT_EQ(&k.arTextRect, &e.arTextRect);
        EXPECT_EQ(&k.arStartPoint, &e.arStartPoint);
        EXPECT_EQ(&k.arEndPoint, &e.arEndPoint);
        EXPECT_EQ((std::vector<int>{k.nMarginTop, k.nMarginBottom, k.nMarginLeft, k.nMarginRight}),
                  (std::vector<int>{e.nMargin, e.nMargin + 1, e.nMargin + 2, e.nMargin + 3}));
        EXPECT_EQ((std::vector<int>{k.bVertical, k.bPrintFrame, k.bRoundCorner, k.bPrintKeisenn}),
                  (std::vector<int>{e.nSwitch, e.nSwitch + 2, e.nSwitch + 4, e.nSwitch + 6}));
    }
    // The writable view of a kind writes that kind's members.
    t.KindOf(false).nMarginBottom = 99;
    // KindOf(true) is the title kind, so the title end points grow from Filled's one to two and
    // the contents end points stay at one.
    t.KindOf(true).arEndPoint.Add(CPoint(9, -10));
    EXPECT_EQ(t.nMarginBottomContents, 99);
    EXPECT_EQ(t.nMarginBottomTitle, 2);
    EXPECT_EQ(t.arEndPointTitle.GetSize(), 2);
    EXPECT_EQ(t.arEndPointContents.GetSize(), 1);
}

// A rectangle stores four 4-byte values, and a ruled line stores a start point and an end point of
// 8 bytes each. From an empty 164 bytes, one addition gives 180 and a second gives 196, because
// the 2-byte count does not grow.
TEST(CLabelSheetTemplate, EachLabelTextAreaAndRuledLineAdds16Bytes) {
    struct Case {
        const char* why;
        void (*add)(CLabelSheetTemplate&);
    } cases[] = {
        {"title label", [](CLabelSheetTemplate& t) { t.arLabelRectTitle.Add(CRect(1, 2, 3, 4)); }},
        {"content label", [](CLabelSheetTemplate& t) { t.arLabelRectContents.Add(CRect(1, 2, 3, 4)); }},
        {"title text area", [](CLabelSheetTemplate& t) { t.arTextRectTitle.Add(CRect(1, 2, 3, 4)); }},
        {"content text area", [](CLabelSheetTemplate& t) { t.arTextRectContents.Add(CRect(1, 2, 3, 4)); }},
        {"title ruled line",
         [](CLabelSheetTemplate& t) {
             t.arStartPointTitle.Add(CPoint(1, 2));
             t.arEndPointTitle.Add(CPoint(3, 4));
         }},
        {"content ruled line",
         [](CLabelSheetTemplate& t) {
             t.arStartPointContents.Add(CPoint(1, 2));
             t.arEndPointContents.Add(CPoint(3, 4));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CLabelSheetTemplate t;
        c.add(t);
        EXPECT_EQ(Store(t).size(), 180u);
        c.add(t);
        EXPECT_EQ(Store(t).size(), 196u);
    }
}

// The sheet rectangle takes offsets 0 to 15, with its right edge at 8 and its bottom at 12. The
// integers follow from offset 16, and the first array's 2-byte count sits at 100, with its first
// rectangle's left edge at 102.
TEST(CLabelSheetTemplate, TheFileKeepsItsOrder) {
    CLabelSheetTemplate t = Filled();
    const std::string b = Store(t);
    EXPECT_EQ(IntAt(b, 8), 2570);
    EXPECT_EQ(IntAt(b, 12), -3640);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(IntAt(b, 16 + 4 * i), i + 1) << "integer " << i;
    // First array: one title label frame.
    EXPECT_EQ(b.substr(100, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(IntAt(b, 102), 10);
    // The last array holds the string of reserved group 8.
    EXPECT_EQ(b.substr(b.size() - 5), std::string("\x04\x95\x5C") + "28");
    // Besides the offsets checked above, every byte must match the accepted fixture.
    EXPECT_EQ(b, ReadFile(DataDir() / "accepted" / "filled.kzt"));
}

// The bytes are read back through Read, the entry point the programs call, not through Serialize.
TEST(CLabelSheetTemplate, ARoundTripReproducesEveryMember) {
    CLabelSheetTemplate t = Filled();
    const std::string bytes = Store(t);
    CLabelSheetTemplate back;
    CMemFile file(bytes);
    ASSERT_TRUE(back.Read(file));
    EXPECT_EQ(back.rcSheet, t.rcSheet);
    EXPECT_EQ(back.arLabelRectContents, t.arLabelRectContents);
    EXPECT_EQ(back.arEndPointContents, t.arEndPointContents);
    EXPECT_EQ(back.nMarginRightContents, 8);
    EXPECT_EQ(back.bPrintKeisennContents, 16);
    EXPECT_EQ(back.nReserved5, 21);
    EXPECT_EQ(back.arReserved8B, t.arReserved8B);
    EXPECT_EQ(back.arReserved4Str, t.arReserved4Str);
    // Filled leaves arReserved3A empty, and it must come back empty.
    EXPECT_TRUE(back.arReserved3A.IsEmpty());
    // Storing what was read gives the same bytes, so nothing is lost or reordered by the round
    // trip.
    EXPECT_EQ(Store(back), bytes);
}

// Loading bytes throws and leaves a filled template as it was, through Serialize and through Read.
void ExpectRejected(const std::string& bytes, const std::string& why) {
    // Both targets start filled, so a load that stopped partway would show up as a difference from
    // the good bytes.
    SCOPED_TRACE(why);
    CLabelSheetTemplate filled = Filled();
    const std::string good = Store(filled);
    CLabelSheetTemplate target = Filled();
    EXPECT_THROW(Load(target, bytes), CArchiveException);
    EXPECT_EQ(Store(target), good);
    CMemFile file(bytes);
    // The same target is used again, so this also checks that the earlier failed load left nothing
    // behind.
    EXPECT_FALSE(target.Read(file));  // the reader the programs call shows nothing and keeps it too
    EXPECT_EQ(Store(target), good);
}

TEST(CLabelSheetTemplate, ADamagedFileFailsAndChangesNothing) {
    CLabelSheetTemplate t = Filled();
    const std::string good = Store(t);
    // Prefixes of 0, 5, 10 bytes and so on, each shorter than the whole file, so every one of them
    // must be refused.
    for (std::size_t n = 0; n < good.size(); n += 5) ExpectRejected(good.substr(0, n), "truncated");
    // Every file in the rejected directory must fail in the same way.
    for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "rejected"))
        ExpectRejected(ReadFile(entry.path()), entry.path().filename().string());
}

// One kind's ruled lines with an end more than starts: the other kind's lines cannot make up for it.
TEST(CLabelSheetTemplate, ARuledLineEndWithoutItsStartIsRefusedInEitherKind) {
    struct Case {
        const char* file;
        CPointArray CLabelSheetTemplate::*arEnd;
    } cases[] = {
        {"title-ruled-line-end-without-its-start.kzt", &CLabelSheetTemplate::arEndPointTitle},
        {"contents-ruled-line-end-without-its-start.kzt", &CLabelSheetTemplate::arEndPointContents},
    };
    for (const Case& c : cases) {
        CLabelSheetTemplate t = Filled();
        (t.*c.arEnd).Add(CPoint(9, -10));
        const std::string bytes = Store(t);
        // Store writes the unbalanced template without complaint; its bytes must equal the fixture
        // that Load then refuses.
        EXPECT_EQ(bytes, ReadFile(DataDir() / "rejected" / c.file)) << c.file;
        ExpectRejected(bytes, c.file);
    }
}

}  // namespace
