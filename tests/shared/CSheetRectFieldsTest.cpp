/*
 * Checks that CSheetRectFields turns a rectangle with y upward into X, a downward Y, height and
 * width and back again, and that InRange keeps each field between 1, or the caller's least size
 * for height and width, and the edge of the sheet.
 */
#include "shared/CSheetRectFields.h"

#include <gtest/gtest.h>

TEST(CSheetRectFields, ARectangleAndItsFieldsGiveEachOtherBack) {
    const CRect rc(10, -20, 160, -220);  // y upward: top above bottom
    const CSheetRectFields f = CSheetRectFields::Of(rc);
    EXPECT_EQ(f.nX, 10);
    EXPECT_EQ(f.nY, 20) << "Y is shown downward";
    // Height is top minus bottom, -20 - (-220) = 200, and width is right minus left, 160 - 10 =
    // 150.
    EXPECT_EQ(f.nHeight, 200);
    EXPECT_EQ(f.nWidth, 150);
    EXPECT_EQ(f.Rect(), rc);
}

TEST(CSheetRectFields, EveryFieldStaysOnTheSheetAndSizesKeepTheirLeast) {
    struct Case {
        CSheetRectFields f;
        bool in;
    } cases[] = {
        {{1, 1, 50, 50}, true},         {{2100, 2970, 2970, 2100}, true}, {{0, 1, 50, 50}, false},
        {{1, 0, 50, 50}, false},        {{2101, 1, 50, 50}, false},       {{1, 2971, 50, 50}, false},
        {{1, 1, 49, 50}, false},        {{1, 1, 50, 49}, false},          {{1, 1, 2971, 50}, false},
        {{1, 1, 50, 2101}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f.InRange(50), c.in) << c.f.nX << " " << c.f.nY << " " << c.f.nHeight << " " << c.f.nWidth;
    EXPECT_TRUE((CSheetRectFields{1, 1, 25, 25}.InRange(25))) << "the least size is the caller's";
}
