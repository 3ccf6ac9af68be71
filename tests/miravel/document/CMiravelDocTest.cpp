#include "miravel/document/CMiravelDoc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Saved(CMiravelDoc& doc) {
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return f.Data();
}

std::string Fixture(const char* name) {
    std::ifstream in(std::string(std::getenv("OSTRELA_TEST_DATA")) + "/shared/accepted/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CMiravelDoc, ANewTemplateIsAnEmptyA4Sheet) {
    CMiravelDoc doc;
    doc.labelTemplate.arLabelRectTitle.Add(CRect(1, -1, 2, -2));
    doc.labelTemplate.bPrintFrameTitle = 1;
    ASSERT_TRUE(doc.OnNewDocument());
    const CLabelSheetTemplate& t = doc.labelTemplate;
    EXPECT_EQ(t.rcSheet, CRect(0, 0, 2100, -2970));
    EXPECT_TRUE(t.arLabelRectTitle.IsEmpty());
    EXPECT_EQ(t.nMarginTopTitle, 10);
    EXPECT_EQ(t.nMarginRightContents, 10);
    EXPECT_EQ(t.bPrintFrameTitle, 0);
    EXPECT_EQ(Saved(doc).size(), 164u) << "the file is the template's own stream, nothing else";
}

TEST(CMiravelDoc, AnOpenedTemplateSavesBackByteForByte) {
    // Saving a template that was opened must never lose what the file held.
    const std::string bytes = Fixture("filled.kzt");
    ASSERT_FALSE(bytes.empty());
    CMiravelDoc doc;
    doc.DeleteContents();
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    doc.Serialize(ar);
    EXPECT_EQ(Saved(doc), bytes);
}

}  // namespace
