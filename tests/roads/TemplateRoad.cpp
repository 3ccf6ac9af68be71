// Both ends of the template road, read and written with the programs' own model.
//   template_road write <out.kzt>               the template a new one becomes with the changes
//                                                read from stdin, written as the model writes it
//   template_road show <in.kzt>                 its values, one a line, to show how two differ
//   template_road check <in.kzt> <in.kzl> <name> whether the label sheet saved after applying the
//                                                template (standard mode, default areas taken)
//                                                carries it; prints each difference, exits 1
// Changes, one a line: "sheet <width> <height>", "margins title|contents <top> <bottom> <left>
// <right>", "label title|contents <x> <y> <width> <height>" and "text ..." alike (positive y down
// from the sheet's top, as the pages show them), "line title|contents <x1> <y1> <x2> <y2>",
// "vertical|frame|round|lines title|contents".
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "shared/CLabelSheetTemplate.h"
#include "tessaly/document/CTessalyDoc.h"

namespace {

// Counts the lines printed by Differs; the exit status of Check is 1 whenever it is nonzero.
int nDifferences = 0;

// Each difference is printed as one line on stdout and counted.
void Differs(const std::string& what) {
    std::printf("%s\n", what.c_str());
    ++nDifferences;
}

// Needs only operator== on T; the label is printed with " differs" appended.
template <class T>
void Same(const std::string& what, const T& got, const T& want) {
    if (!(got == want)) Differs(what + " differs");
}

// A size mismatch is reported once and stops the element comparison. For example, 3 rectangles
// found where 2 are wanted prints "title label: 3 instead of 2"; with equal sizes, each unequal
// index is reported on its own.
template <class T>
void SameArray(const std::string& what, const CArray<T>& got, const CArray<T>& want) {
    if (got.GetSize() != want.GetSize()) {
        Differs(what + ": " + std::to_string(got.GetSize()) + " instead of " + std::to_string(want.GetSize()));
        return;
    }
    for (int i = 0; i < got.GetSize(); ++i)
        if (!(got[i] == want[i])) Differs(what + " " + std::to_string(i) + " differs");
}

// The bytes the archive writes for what f stores.
template <class F>
std::string Bytes(F&& f) {
    // The archive is closed inside the inner scope, before Data is taken, so all the bytes f
    // stored reach the memory file.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        f(ar);
        ar.Close();
    }
    return file.Data();
}

// A file that does not open gives an empty string, and the head comparison in Check then reports a
// difference.
std::string FileBytes(const char* path) {
    CFile file;
    if (!file.Open(std::filesystem::path(path), CFile::modeRead)) return {};
    std::string s(file.GetLength(), '\0');
    // Read is skipped for an empty file.
    if (!s.empty()) file.Read(s.data(), static_cast<UINT>(s.size()));
    return s;
}

// A new template of the template editor: an empty A4 sheet with margins of 1 mm.
CLabelSheetTemplate NewTemplate() {
    CLabelSheetTemplate t;
    t.rcSheet = CRect(0, 0, 2100, -2970);
    t.nMarginTopTitle = t.nMarginBottomTitle = t.nMarginLeftTitle = t.nMarginRightTitle = 10;
    t.nMarginTopContents = t.nMarginBottomContents = t.nMarginLeftContents = t.nMarginRightContents = 10;
    return t;
}

// Returns true for a blank or whitespace-only line and for every change it applies. It returns
// false for an unknown word, a kind other than title or contents, or missing numbers. Tokens after
// the expected ones are ignored.
bool Change(CLabelSheetTemplate& t, const std::string& line) {
    std::istringstream in(line);
    std::string what, kind;
    in >> what;
    if (what.empty()) return true;
    // "sheet 2100 2970" gives CRect(0, 0, 2100, -2970), the same sheet NewTemplate starts with.
    if (what == "sheet") {
        int w = 0, h = 0;
        if (!(in >> w >> h)) return false;
        t.rcSheet = CRect(0, 0, w, -h);
        return true;
    }
    in >> kind;
    // Every change except sheet needs a kind; an unknown word with a valid kind still reaches the
    // switch lookup below and is refused there.
    if (kind != "title" && kind != "contents") return false;
    const bool title = kind == "title";
    if (what == "margins") {
        // The four values are read in top, bottom, left, right order. A short line may leave some
        // already written, but Write then stops without writing a file.
        int* m[4] = {title ? &t.nMarginTopTitle : &t.nMarginTopContents,
                     title ? &t.nMarginBottomTitle : &t.nMarginBottomContents,
                     title ? &t.nMarginLeftTitle : &t.nMarginLeftContents,
                     title ? &t.nMarginRightTitle : &t.nMarginRightContents};
        for (int* v : m)
            if (!(in >> *v)) return false;
        return true;
    }
    if (what == "label" || what == "text") {
        int x = 0, y = 0, w = 0, h = 0;
        if (!(in >> x >> y >> w >> h)) return false;
        CRectArray& ar = what == "label" ? (title ? t.arLabelRectTitle : t.arLabelRectContents)
                                         : (title ? t.arTextRectTitle : t.arTextRectContents);
        // The y given downward is negated into the model's upward axis. For example, "label title
        // 100 200 50 30" adds CRect(100, -200, 150, -230).
        ar.Add(CRect(x, -y, x + w, -y - h));
        return true;
    }
    // Each line adds one start and one end, so the start and end arrays of a kind grow together
    // and stay the same length.
    if (what == "line") {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!(in >> x1 >> y1 >> x2 >> y2)) return false;
        (title ? t.arStartPointTitle : t.arStartPointContents).Add(CPoint(x1, -y1));
        (title ? t.arEndPointTitle : t.arEndPointContents).Add(CPoint(x2, -y2));
        return true;
    }
    // A switch change can only turn a switch on; there is no change that turns one off.
    BOOL* flag = what == "vertical" ? (title ? &t.bVerticalTitle : &t.bVerticalContents)
               : what == "frame"    ? (title ? &t.bPrintFrameTitle : &t.bPrintFrameContents)
               : what == "round"    ? (title ? &t.bRoundCornerTitle : &t.bRoundCornerContents)
               : what == "lines"    ? (title ? &t.bPrintKeisennTitle : &t.bPrintKeisennContents)
                                    : nullptr;
    if (!flag) return false;
    *flag = 1;
    return true;
}

// Reads changes from stdin up to end of input. The first refused line stops everything with exit
// 2, before any file is opened; a file that does not open gives exit 1.
int Write(const char* path) {
    CLabelSheetTemplate t = NewTemplate();
    for (std::string line; std::getline(std::cin, line);)
        if (!Change(t, line)) {
            std::fprintf(stderr, "not a change: %s\n", line.c_str());
            return 2;
        }
    CFile file;
    if (!file.Open(std::filesystem::path(path), CFile::modeCreate | CFile::modeWrite)) return 1;
    CArchive ar(&file, CArchive::store);
    t.Serialize(ar);
    ar.Close();
    return 0;
}

// Prints the values as stored, so y values are negative and rectangles are printed as left, top,
// right, bottom, not in the x, y, width, height form that write reads. The output therefore cannot
// be fed back to write.
int Show(const char* path) {
    CLabelSheetTemplate t;
    CFile file;
    if (!file.Open(std::filesystem::path(path), CFile::modeRead) || !t.Read(file)) return 1;
    const CRect& s = t.rcSheet;
    std::printf("sheet %d %d %d %d\n", s.left, s.top, s.right, s.bottom);
    std::printf("margins title %d %d %d %d\n", t.nMarginTopTitle, t.nMarginBottomTitle, t.nMarginLeftTitle, t.nMarginRightTitle);
    std::printf("margins contents %d %d %d %d\n", t.nMarginTopContents, t.nMarginBottomContents, t.nMarginLeftContents,
                t.nMarginRightContents);
    const struct {
        const char* what;
        const CRectArray& ar;
    } rects[] = {{"label title", t.arLabelRectTitle}, {"label contents", t.arLabelRectContents},
                 {"text title", t.arTextRectTitle}, {"text contents", t.arTextRectContents}};
    // The label rectangles of both kinds come first, then the text rectangles, one line per
    // rectangle.
    for (const auto& r : rects)
        for (int i = 0; i < r.ar.GetSize(); ++i)
            std::printf("%s %d %d %d %d\n", r.what, r.ar[i].left, r.ar[i].top, r.ar[i].right, r.ar[i].bottom);
    const struct {
        const char* what;
        const CPointArray& ar;
    } points[] = {{"start title", t.arStartPointTitle}, {"end title", t.arEndPointTitle},
                  {"start contents", t.arStartPointContents}, {"end contents", t.arEndPointContents}};
    // All of a kind's start points are printed before its end points, so the i-th start pairs with
    // the i-th end.
    for (const auto& p : points)
        for (int i = 0; i < p.ar.GetSize(); ++i) std::printf("%s %d %d\n", p.what, p.ar[i].x, p.ar[i].y);
    // The eight switches are printed in one fixed order, title before contents for each one.
    std::printf("switches %d %d %d %d %d %d %d %d\n", t.bVerticalTitle, t.bVerticalContents, t.bPrintFrameTitle,
                t.bPrintFrameContents, t.bRoundCornerTitle, t.bRoundCornerContents, t.bPrintKeisennTitle,
                t.bPrintKeisennContents);
    return 0;
}

// Gathers one kind's arrays from the template and from the document so that the loop in Check can
// treat title and contents alike. It holds references, so it must not outlive t or doc.
struct Kind {
    const char* name;
    const CRectArray& arLabelRect;
    const CRectArray& arTextRect;
    const CIntArray& arTextRectLabelNo;
    const CStringArray& arText;
    const CIntArray& arLabelNo;
    const CIntArray& arLabelRows;
    const CLogFontArray& arFont;
    int nCurLabel;
    BOOL bVertical;
};

// Returns 1 at once when either file does not read. Otherwise it compares everything, prints each
// difference, and returns 1 if any were found.
int Check(const char* kzt, const char* kzl, const char* name) {
    CLabelSheetTemplate t;
    CFile tf;
    if (!tf.Open(std::filesystem::path(kzt), CFile::modeRead) || !t.Read(tf)) {
        std::printf("the template does not read\n");
        return 1;
    }
    CTessalyDoc doc;
    CFile lf;
    if (!lf.Open(std::filesystem::path(kzl), CFile::modeRead) || !ReadDocumentFile(doc, lf)) {
        std::printf("the label sheet does not read\n");
        return 1;
    }

    // The sheet, labels, lines and switches must come over from the template unchanged.
    Same("the sheet", doc.rcSheet, t.rcSheet);
    SameArray("title label", doc.arLabelRectTitle, t.arLabelRectTitle);
    SameArray("content label", doc.arLabelRectContents, t.arLabelRectContents);
    // The label file holds no margins: they show only in areas laid out from rows and columns.
    SameArray("title line start", doc.arStartPointTitle, t.arStartPointTitle);
    SameArray("title line end", doc.arEndPointTitle, t.arEndPointTitle);
    SameArray("content line start", doc.arStartPointContents, t.arStartPointContents);
    SameArray("content line end", doc.arEndPointContents, t.arEndPointContents);
    const BOOL flags[8] = {doc.bVerticalTitle,    doc.bVerticalContents,   doc.bPrintFrameTitle,
                           doc.bPrintFrameContents, doc.bRoundCornerTitle,  doc.bRoundCornerContents,
                           doc.bPrintKeisennTitle, doc.bPrintKeisennContents};
    const BOOL tflags[8] = {t.bVerticalTitle,    t.bVerticalContents,   t.bPrintFrameTitle,
                            t.bPrintFrameContents, t.bRoundCornerTitle,  t.bRoundCornerContents,
                            t.bPrintKeisennTitle, t.bPrintKeisennContents};
    for (int i = 0; i < 8; ++i) Same("switch " + std::to_string(i), flags[i], tflags[i]);
    // Checks that the saved sheet took the default areas, is in edit mode 0 (standard mode), and
    // carries the name given on the command line, read as UTF-8.
    Same("the answer to the default areas question", doc.bUseTemplateTextRect, BOOL(1));
    Same("the edit mode", doc.nEditMode, 0);
    Same("the template name", doc.strTemplateName, CString::FromUtf8(name));

    // In standard mode the current label's areas are the template's default areas, one text each.
    const Kind kinds[2] = {{"title", t.arLabelRectTitle, t.arTextRectTitle, doc.arTextRectLabelNoTitle, doc.arTextTitle,
                            doc.arLabelNoTitle, doc.arLabelRowsTitle, doc.arFontTitle, doc.nCurLabelTitle, t.bVerticalTitle},
                           {"content", t.arLabelRectContents, t.arTextRectContents, doc.arTextRectLabelNoContents,
                            doc.arTextContents, doc.arLabelNoContents, doc.arLabelRowsContents, doc.arFontContents, doc.nCurLabelContents,
                            t.bVerticalContents}};
    const CRectArray* docAreas[2] = {&doc.arTextRectTitle, &doc.arTextRectContents};
    for (int k = 0; k < 2; ++k) {
        const Kind& kind = kinds[k];
        const std::string n = kind.name;
        // The current label is 1 when the template has labels of this kind and 0 when it has none.
        Same("the current " + n + " label", kind.nCurLabel, kind.arLabelRect.GetSize() > 0 ? 1 : 0);
        // The document keeps one row entry per label of the kind.
        Same("the per-label arrays of the " + n + " labels", static_cast<int>(kind.arLabelRows.GetSize()),
             static_cast<int>(kind.arLabelRect.GetSize()));
        // Vertical writing turns every font of the kind.
        const LONG nAngle = kind.bVertical ? 900 : 0;
        for (int i = 0; i < kind.arFont.GetSize(); ++i)
            if (kind.arFont[i].lfEscapement != nAngle || kind.arFont[i].lfOrientation != nAngle)
                Differs(n + " font " + std::to_string(i) + " is not turned to " + std::to_string(nAngle));
        // A kind with no areas in the template is always counted as a difference, and the area
        // checks for that kind are skipped.
        if (kind.arTextRect.GetSize() == 0) {
            Differs("the template has no " + n + " areas to compare");
            continue;
        }
        // The document's areas must equal the template's areas, with one text per area, and every
        // area and every text must belong to label 1.
        SameArray(n + " area", *docAreas[k], kind.arTextRect);
        Same(n + " texts for the areas", static_cast<int>(kind.arText.GetSize()), static_cast<int>(kind.arTextRect.GetSize()));
        for (int i = 0; i < kind.arTextRectLabelNo.GetSize(); ++i) Same(n + " area label", kind.arTextRectLabelNo[i], 1);
        for (int i = 0; i < kind.arLabelNo.GetSize(); ++i) Same(n + " text label", kind.arLabelNo[i], 1);
    }

    // Where the label file's layout is fixed, its bytes: the head up to the texts, the two label
    // arrays, the two area arrays and the four line arrays, each run as the template's arrays write.
    CTessalyDoc fresh;
    // A new document supplies the values the template does not set: column and row counts, ruled
    // line thickness and colours. The expected head uses these untouched defaults.
    fresh.OnNewDocument();
    CString strName = CString::FromUtf8(name);
    // The expected start of the label file, written through the same archive operators: four
    // counts, a 1 or 0 per kind for whether it has labels, the name, and the raw sheet rectangle.
    // Then come 14 values with four literals among them, the two colours, and a final 1.
    const std::string head = Bytes([&](CArchive& ar) {
        for (int v : {fresh.nColsTitle, fresh.nColsContents, fresh.nRowsTitle, fresh.nRowsContents})
            ar << static_cast<LONG>(v);
        for (const CRectArray* labels : {&t.arLabelRectTitle, &t.arLabelRectContents})
            ar << static_cast<LONG>(labels->GetSize() > 0 ? 1 : 0);
        ar << strName;
        ar.Write(&t.rcSheet, sizeof(RECT));
        for (int v : {t.bPrintFrameTitle, t.bPrintFrameContents, 0, 0, 0, 1, t.bVerticalTitle, t.bVerticalContents,
                      t.bRoundCornerTitle, t.bRoundCornerContents, t.bPrintKeisennTitle, t.bPrintKeisennContents,
                      fresh.nKeisennThicknessTitle, fresh.nKeisennThicknessContents})
            ar << static_cast<LONG>(v);
        ar << static_cast<DWORD>(fresh.clrKeisennTitle) << static_cast<DWORD>(fresh.clrKeisennContents);
        ar << static_cast<LONG>(1);
    });
    const std::string file = FileBytes(kzl);
    // A file shorter than the head also fails this comparison.
    if (file.compare(0, head.size(), head) != 0) Differs("the head of the label file differs");
    // Each run is the serialized form of the template's arrays, written in the pairs and order
    // shown.
    struct Run {
        const char* what;
        std::string bytes;
    } runs[] = {
        {"the label arrays", Bytes([&](CArchive& ar) {
             t.arLabelRectTitle.Serialize(ar);
             t.arLabelRectContents.Serialize(ar);
         })},
        {"the area arrays", Bytes([&](CArchive& ar) {
             t.arTextRectTitle.Serialize(ar);
             t.arTextRectContents.Serialize(ar);
         })},
        {"the line arrays", Bytes([&](CArchive& ar) {
             t.arStartPointTitle.Serialize(ar);
             t.arEndPointTitle.Serialize(ar);
             t.arStartPointContents.Serialize(ar);
             t.arEndPointContents.Serialize(ar);
         })},
    };
    // A run only has to appear somewhere after the head, not at a fixed offset, because the texts
    // between them vary in length.
    for (const Run& r : runs)
        if (file.find(r.bytes, head.size()) == std::string::npos)
            Differs(std::string(r.what) + " are not in the label file as the template writes them");
    return nDifferences ? 1 : 0;
}

}  // namespace

// The argument count must match the mode exactly. Exit status is 0 on success, 1 for a file that
// does not open or read or for differences found, and 2 for wrong usage or a refused change.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" && argc == 3) return Write(argv[2]);
    if (mode == "show" && argc == 3) return Show(argv[2]);
    if (mode == "check" && argc == 5) return Check(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: template_road write <out.kzt> | show <in.kzt> | check <in.kzt> <in.kzl> <name>\n");
    return 2;
}
