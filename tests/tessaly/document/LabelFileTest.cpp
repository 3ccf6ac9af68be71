#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tessaly/document/CTessalyDoc.h"
#include "tests/platform/base/ReadPeak.h"
#include "tests/tessaly/document/DocFill.h"
#include "tests/tessaly/document/DocTestSupport.h"

namespace {

using doctest::DataDir;
using doctest::FillEverySavedMember;
using doctest::Load;
using doctest::ReadFile;
using doctest::Save;
using doctest::SavedArrays;

LONG IntAt(const std::string& b, std::size_t at) {
    LONG v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

TEST(LabelFile, NewDocumentIs2037BytesAndMatchesTheFixture) {
    CTessalyDoc d;
    d.OnNewDocument();
    const std::string bytes = Save(d);
    ASSERT_EQ(bytes.size(), 2037u);
    // Header: six ints, the template name with its one-byte length, the sheet, seventeen ints.
    EXPECT_EQ(IntAt(bytes, 0), 1);    // columns, title
    EXPECT_EQ(IntAt(bytes, 12), 5);   // rows, content
    EXPECT_EQ(bytes.substr(24, 7), std::string("\x06" "A4\x96\xb3\x92\x6e"));
    EXPECT_EQ(IntAt(bytes, 31 + 12), -2970);
    EXPECT_EQ(IntAt(bytes, 47), 1);        // label frames printed, title
    EXPECT_EQ(IntAt(bytes, 47 + 16 * 4), 1);  // reserved, the last of the seventeen
    // The first array: one empty title text.
    EXPECT_EQ(bytes.substr(115, 3), std::string("\x01\x00\x00", 3));
    EXPECT_EQ(bytes, ReadFile(DataDir() / "accepted" / "new-document.kzl"));
}

TEST(LabelFile, ReopeningTheFixtureAndSavingGivesTheSameBytes) {
    const std::string fixture = ReadFile(DataDir() / "accepted" / "new-document.kzl");
    ASSERT_EQ(fixture.size(), 2037u);
    CTessalyDoc d;
    ASSERT_TRUE(Load(d, fixture));
    EXPECT_EQ(d.arLabelRectContents.GetSize(), 6);
    EXPECT_EQ(d.arFontContents[4].lfHeight, -50);
    EXPECT_EQ(d.bSerialized, 1);
    EXPECT_EQ(Save(d), fixture);
}

TEST(LabelFile, EverySavedMemberSurvivesARoundTrip) {
    CTessalyDoc original;
    original.OnNewDocument();
    FillEverySavedMember(original);
    const std::string bytes = Save(original);

    CTessalyDoc loaded;
    loaded.OnNewDocument();
    Load(loaded, bytes);
    doctest::DocArrays a = SavedArrays(original, 3, 2, 2, 1);
    doctest::DocArrays b = SavedArrays(loaded, 3, 2, 2, 1);
    for (std::size_t i = 0; i < a.ints.size(); ++i) EXPECT_EQ(a.ints[i]->vec(), b.ints[i]->vec()) << "int array " << i;
    for (std::size_t i = 0; i < a.colors.size(); ++i) EXPECT_EQ(*a.colors[i], *b.colors[i]) << "colour array " << i;
    for (std::size_t i = 0; i < a.strings.size(); ++i) EXPECT_EQ(*a.strings[i], *b.strings[i]) << "string array " << i;
    for (std::size_t i = 0; i < a.rects.size(); ++i) EXPECT_EQ(*a.rects[i], *b.rects[i]) << "rect array " << i;
    for (std::size_t i = 0; i < a.points.size(); ++i) EXPECT_EQ(*a.points[i], *b.points[i]) << "point array " << i;
    for (std::size_t i = 0; i < a.fonts.size(); ++i) EXPECT_EQ(*a.fonts[i], *b.fonts[i]) << "font array " << i;
    for (std::size_t i = 0; i < a.sides.size(); ++i) EXPECT_EQ(*a.sides[i], *b.sides[i]) << "side array " << i;

    EXPECT_EQ(loaded.rcSheet, CRect(0, 0, 2570, -3640));
    EXPECT_EQ(loaded.strTemplateName, CString("B4\x95\x5C"));
    const int scalars[][2] = {
        {loaded.nColsTitle, 2}, {loaded.nColsContents, 3}, {loaded.nRowsTitle, 4},
        {loaded.nRowsContents, 6}, {loaded.nCurLabelTitle, 2}, {loaded.nCurLabelContents, 1},
        {loaded.bPrintFrameTitle, 0}, {loaded.bPrintFrameContents, 0}, {loaded.bFixLayoutTitle, 1},
        {loaded.bFixLayoutContents, 1}, {loaded.nEditMode, 1}, {loaded.bUseTemplateTextRect, 1},
        {loaded.bVerticalTitle, 1}, {loaded.bVerticalContents, 1}, {loaded.bRoundCornerTitle, 0},
        {loaded.bRoundCornerContents, 0}, {loaded.bPrintKeisennTitle, 1},
        {loaded.bPrintKeisennContents, 1}, {loaded.nKeisennThicknessTitle, 5},
        {loaded.nKeisennThicknessContents, 8}, {static_cast<int>(loaded.clrKeisennTitle), 0x00FF00},
        {static_cast<int>(loaded.clrKeisennContents), 0x0000FF}, {loaded.nReserved, 3}};
    for (std::size_t i = 0; i < std::size(scalars); ++i) EXPECT_EQ(scalars[i][0], scalars[i][1]) << "scalar " << i;
    EXPECT_EQ(Save(loaded), bytes);
}

TEST(LabelFile, SavingAndLoadingDropThePickAndSelectionAndKeepUnsavedMembers) {
    CTessalyDoc d;
    d.OnNewDocument();
    d.nPickTitle = 0;
    d.nSelContents = 3;
    d.nSelKeisennTitle = 1;
    const std::string bytes = Save(d);
    EXPECT_EQ(d.nPickTitle, -1);
    EXPECT_EQ(d.nSelContents, -1);
    EXPECT_EQ(d.nSelKeisennTitle, -1);
    EXPECT_EQ(d.bSerialized, 1);

    // Margins, print offset and edit layer are not in the file: the open keeps those in force.
    d.nMarginLeftContents = 44;
    d.nPosY = 9;
    d.nEditLayer = 2;
    d.arSelRect.Add({SelRectRef::contents, 1});
    ASSERT_TRUE(Load(d, bytes));
    EXPECT_EQ(d.nMarginLeftContents, 44);
    EXPECT_EQ(d.nPosY, 9);
    EXPECT_EQ(d.nEditLayer, 2);
    EXPECT_TRUE(d.arSelRect.IsEmpty());
}

TEST(LabelFile, AnArrayOf70000ElementsUsesTheLongCount) {
    CTessalyDoc d;
    d.OnNewDocument();
    d.arReservedInt1.SetSize(70000);
    d.arReservedInt1[69999] = 5;
    const std::string bytes = Save(d);
    // The reserved int array is the 85th of 88: the last three follow it empty (2 bytes each).
    const std::size_t end = bytes.size() - 3 * 2;
    const std::size_t at = end - 70000 * 4 - 6;
    EXPECT_EQ(bytes.substr(at, 2), std::string("\xFF\xFF"));
    EXPECT_EQ(IntAt(bytes, at + 2), 70000);
    CTessalyDoc back;
    ASSERT_TRUE(Load(back, bytes));
    ASSERT_EQ(back.arReservedInt1.GetSize(), 70000);
    EXPECT_EQ(back.arReservedInt1[69999], 5);
}

// Loads the bytes and expects an archive error and no half-filled document.
void ExpectRejected(const std::string& bytes, const char* why) {
    SCOPED_TRACE(why);
    CTessalyDoc d;
    d.OnNewDocument();
    d.DeleteContents();
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(d.Serialize(ar), CArchiveException);
    EXPECT_TRUE(d.arTextTitle.IsEmpty());
    EXPECT_TRUE(d.arLabelRectTitle.IsEmpty());
    EXPECT_EQ(d.strTemplateName, CString("A4\x96\xb3\x92\x6e"));
    // Opened as the program opens it: refused, and no half-filled document either.
    d.OnNewDocument();
    EXPECT_FALSE(Load(d, bytes));
    EXPECT_TRUE(d.arTextTitle.IsEmpty());
    EXPECT_TRUE(d.arLabelRectContents.IsEmpty());
}

TEST(LabelFile, TruncatedFilesFailAtEveryLength) {
    CTessalyDoc d;
    d.OnNewDocument();
    FillEverySavedMember(d);
    const std::string bytes = Save(d);
    for (std::size_t n = 1; n < bytes.size(); n += 7) ExpectRejected(bytes.substr(0, n), "truncated");
    ExpectRejected(bytes.substr(0, bytes.size() - 1), "one byte short");
}

TEST(LabelFile, RejectedFixturesFailCleanly) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "rejected")) {
        ExpectRejected(ReadFile(entry.path()), entry.path().filename().c_str());
        ++seen;
    }
    EXPECT_GE(seen, 4);
}

// Files that keep every count but break what the drawing indexes by one index.
TEST(LabelFile, ArraysThatMustMatchInLengthAreChecked) {
    struct Case {
        const char* why;
        void (*damage)(CTessalyDoc&);
    } cases[] = {
        {"one title font short", [](CTessalyDoc& d) { d.arFontTitle.RemoveAt(0); }},
        {"an extra content layer", [](CTessalyDoc& d) { d.arLayerContents.Add(1); }},
        {"reserved string of an area missing", [](CTessalyDoc& d) { d.arReservedStrContents.RemoveAt(4); }},
        {"rect without its label number", [](CTessalyDoc& d) { d.arTextRectContents.Add(CRect()); }},
        {"label rows short", [](CTessalyDoc& d) { d.arLabelRowsTitle.RemoveAt(5); }},
        {"label background for a seventh label", [](CTessalyDoc& d) { d.arLabelBGColorContents.Add(0); }},
        {"ruled line without its end", [](CTessalyDoc& d) { d.arStartPointTitle.Add(CPoint(1, 1)); }},
    };
    for (const Case& c : cases) {
        CTessalyDoc d;
        d.OnNewDocument();
        c.damage(d);
        ExpectRejected(Save(d), c.why);
    }
}

TEST(LabelFile, AreasOfAnotherLabelAndAreasWithoutRectsAreTakenAsStored) {
    CTessalyDoc d;
    d.OnNewDocument();
    d.AddArea(d.TitleKind(), 4);  // an area with no rect of its index stays but is not drawn
    d.arTextRectLabelNoTitle[0] = 9;
    const std::string bytes = Save(d);
    CTessalyDoc back;
    ASSERT_TRUE(Load(back, bytes));
    EXPECT_EQ(back.arTextTitle.GetSize(), 2);
    EXPECT_EQ(back.arTextRectTitle.GetSize(), 1);
    EXPECT_EQ(back.arTextRectLabelNoTitle[0], 9);
}

// A huge count in one array used to be built in full (32 bytes of memory per empty string of
// 1 byte) before the arrays that had to follow it were found missing: 8 MiB of empty strings
// took 256 MiB. Now a count pays for whole areas, labels, rects or lines first.
TEST(LabelFile, AHugeCountIsRefusedWithinAFewTimesTheFileInMemory) {
    const std::string header(109, '\0');  // six ints, an empty template name, the sheet, seventeen ints
    constexpr std::uint32_t kHuge = 8u << 20;
    struct Case {
        const char* why;
        int before;  // empty arrays in front of the huge one
    };
    const Case cases[] = {
        {"title texts, the first array", 0},
        {"content texts after no title texts", 1},
        {"title label background images after no title labels", 38},
        {"title labels' reserved strings, late in the label record", 68},
        {"content areas' reserved strings, late in the area record", 80},
    };
    for (const Case& c : cases) {
        const std::string bytes = readpeak::HugeColumn(header, c.before, kHuge);
        const readpeak::Outcome o = readpeak::Measure([&] {
            CTessalyDoc d;
            if (!Load(d, bytes)) throw CArchiveException(CArchiveException::badIndex);  // refused
        });
        EXPECT_EQ(o.end, readpeak::Outcome::refused) << c.why;
        if (readpeak::kPeakIsTheReaders) {
            EXPECT_LE(o.peakBytes, 4 * bytes.size() + (16u << 20)) << c.why;
        }
    }
}

TEST(LabelFile, AFileOfEmptyAreasAtTheBoundLoadsWithinAFewTimesItsSize) {
    // Empty texts and images are the fewest bytes an area can take: the tightest file a count
    // check must still let through.
    CTessalyDoc d;
    d.OnNewDocument();
    for (int i = 0; i < 100000; ++i) d.AddArea(d.TitleKind(), 1);
    for (int i = 0; i < 20000; ++i) d.arLabelRectContents.Add(CRect(0, 0, 10, -10));
    d.ResetLabelArrays();
    const std::string bytes = Save(d);
    const readpeak::Outcome o = readpeak::Measure([&] {
        CTessalyDoc back;
        if (!Load(back, bytes)) throw std::runtime_error("refused");
        if (back.arTextTitle.GetSize() != 100001 || back.arLabelBGImageContents.GetSize() != 20006)
            throw std::runtime_error("not all of it read");
    });
    EXPECT_EQ(o.end, readpeak::Outcome::accepted);
    if (readpeak::kPeakIsTheReaders) {
        EXPECT_LE(o.peakBytes, 4 * bytes.size() + (16u << 20));
    }
}

}  // namespace
