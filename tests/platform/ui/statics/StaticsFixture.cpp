/*
 * Builds one resource set for the statics tests and swaps it in around each test. Resources()
 * keeps the set in a function-local static, so it is built on the first call and lives for the
 * rest of the run. SetUp starts wx, installs the set and keeps whatever set was installed before.
 * TearDown first runs pending events, then puts the previous set back, so work left queued by a
 * test still sees that test's resources.
 */
#include "StaticsFixture.h"

#include "platform/ui/framework/Afx.h"

namespace statics {

const ResourceSet& Resources() {
    // The set holds one string, a context menu, one dialog, two bitmaps, a cursor and an image. In
    // the menu, depth 0 marks a popup and depth 1 marks an item under the popup before it. The
    // dialog's bitmap control names its picture by the text "183", which is IDB_STRIPES. Bitmap
    // rows are XPM, whose first line gives width, height, colour count and characters per pixel
    // ("16 4 4 1"). IDB_PICTURE has no rows and instead names the image "halves". The pencil's hot
    // spot (2, 13) falls on a '#' in its fourteenth row.
    static const ResourceSet set = {
        .strings = {{IDR_MAINFRAME, "試験\n\nTest\nTest Files (*.tst)\n.tst\nTest.Document\nTest.Document"}},
        .menus = {{IDR_CONTEXT,
                   {{0, MenuLine::popup, 0, "ショートカットメニュー"},
                    {1, MenuLine::item, ID_COPY_AREA, "コピー(&C)"},
                    {1, MenuLine::item, ID_PASTE_AREA, "貼り付け(&P)"},
                    {1, MenuLine::item, ID_DELETE_AREA, "削除(&D)"},
                    {0, MenuLine::popup, 0, "ファイル"},
                    {1, MenuLine::item, ID_OPEN_FILE, "ラベルエディタファイルを開く(&L)"}}}},
        .accelerators = {},
        .toolbars = {},
        .dialogs = {{IDD_SWATCHES, "背景", 200, 120,
                     {{DlgControlRes::bitmap, -1, "183", 0, 0, 10, 10},
                      {DlgControlRes::placeholder, 1093, "", 40, 10, 30, 12},
                      {DlgControlRes::blackframe, 1036, "", 80, 10, 30, 12},
                      {DlgControlRes::etchedframe, 1401, "", 40, 30, 80, 60},
                      {DlgControlRes::memo, 1002, "", 130, 10, 60, 60},
                      {DlgControlRes::defpushbutton, IDOK, "OK", 140, 100, 50, 14}}}},
        .icons = {},
        // Four stripes of four pixels: red, green, blue, black.
        .bitmaps = {{IDB_STRIPES,
                     {"16 4 4 1", "r c #FF0000", "g c #00FF00", "b c #0000FF", "k c #000000",
                      "rrrrggggbbbbkkkk", "rrrrggggbbbbkkkk", "rrrrggggbbbbkkkk", "rrrrggggbbbbkkkk"}},
                    // The left half red, the right half blue, at whatever size it is drawn.
                    {IDB_PICTURE, {}, "halves"}},
        // A pencil's tip at the lower left.
        .cursors = {{IDC_PENCIL, 2, 13,
                     {"16 16 2 1", ". c None", "# c #000000",
                      "..............##", ".............#.#", "............#..#", "...........#..#.",
                      "..........#..#..", ".........#..#...", "........#..#....", ".......#..#.....",
                      "......#..#......", ".....#..#.......", "....#..#........", "...#..#.........",
                      "..###.#.........", "..####..........", "..##............", "................"}}},
        .images = {{"halves", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
                              "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                              "<rect x=\"10\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>"}},
    };
    // One shared object is returned, so the set installed in SetUp remains valid until TearDown
    // replaces it.
    return set;
}

void StaticsTest::SetUp() {
    uitest::EnsureWx();
    // Install returns the set it replaces. That value is kept so TearDown can restore it, even
    // when it is nullptr.
    previous_ = resources::Install(&Resources());
}

void StaticsTest::TearDown() {
    // Running the pending events before restoring the resources lets deferred work, such as a
    // frame's Destroy, finish against this test's resources.
    uitest::RunPendingEvents();
    resources::Install(previous_);
}

}  // namespace statics
