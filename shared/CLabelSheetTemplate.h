#pragma once
// A label sheet template: the sheet, the label frames of both kinds with their margins, default
// text areas, ruled lines and the vertical-layout and print switches. The template editor writes
// template files, the label editor reads them. Serialize is the one reader and writer of the file.

#include "platform/base/CArchive.h"
#include "platform/base/CArray.h"
#include "platform/base/CFile.h"
#include "platform/base/CObject.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CLabelSheetTemplate : public CObject {
public:
    CLabelSheetTemplate() = default;
    ~CLabelSheetTemplate() override;
    CLabelSheetTemplate(const CLabelSheetTemplate&) = default;
    CLabelSheetTemplate(CLabelSheetTemplate&&) = default;
    CLabelSheetTemplate& operator=(const CLabelSheetTemplate&) = default;
    CLabelSheetTemplate& operator=(CLabelSheetTemplate&&) = default;

    // Storing writes the members in file order. Loading reads them into a fresh template and
    // takes it over only when the whole file was read and each kind has as many ruled-line ends
    // as starts, so a failed read changes nothing.
    virtual void Serialize(CArchive& ar);
    // Reads a whole template file and shows nothing: FALSE, with the template as it was, when
    // the file is short or damaged. The label editor's template readers, the tests and the fuzz
    // target go through it; the template editor's document reads the same Serialize.
    BOOL Read(CFile& file);

    // A template neither read nor filled has the empty sheet and every integer 0.
    CRect rcSheet;
    CRectArray arLabelRectTitle;
    CRectArray arLabelRectContents;
    CRectArray arTextRectTitle;
    CRectArray arTextRectContents;
    CPointArray arStartPointTitle, arEndPointTitle;
    CPointArray arStartPointContents, arEndPointContents;
    int nMarginTopTitle = 0, nMarginBottomTitle = 0, nMarginLeftTitle = 0, nMarginRightTitle = 0;
    int nMarginTopContents = 0, nMarginBottomContents = 0, nMarginLeftContents = 0,
        nMarginRightContents = 0;
    BOOL bVerticalTitle = 0, bVerticalContents = 0;
    BOOL bPrintFrameTitle = 0, bPrintFrameContents = 0;
    BOOL bRoundCornerTitle = 0, bRoundCornerContents = 0;
    BOOL bPrintKeisennTitle = 0, bPrintKeisennContents = 0;
    int nReserved1 = 0, nReserved2 = 0;
    CIntArray arReserved1A, arReserved1B;
    CStringArray arReserved1Str;
    CIntArray arReserved2A, arReserved2B;
    CStringArray arReserved2Str;
    CIntArray arReserved3A, arReserved3B;
    CStringArray arReserved3Str;
    CIntArray arReserved4A, arReserved4B;
    CStringArray arReserved4Str;
    int nReserved3 = 0, nReserved4 = 0;
    CIntArray arReserved5A, arReserved5B;
    CStringArray arReserved5Str;
    CIntArray arReserved6A, arReserved6B;
    CStringArray arReserved6Str;
    CIntArray arReserved7A, arReserved7B;
    CStringArray arReserved7Str;
    CIntArray arReserved8A, arReserved8B;
    CStringArray arReserved8Str;
    int nReserved5 = 0;

    // The members of one label kind (Title = spine labels, Contents = face labels), so that one
    // piece of code serves both. ConstKind is the view of a const template.
    template <class Rects, class Points, class Int>
    struct BasicKind {
        bool bTitle;
        Rects& arLabelRect;
        Rects& arTextRect;
        Points& arStartPoint;
        Points& arEndPoint;
        Int& nMarginTop;
        Int& nMarginBottom;
        Int& nMarginLeft;
        Int& nMarginRight;
        Int& bVertical;
        Int& bPrintFrame;
        Int& bRoundCorner;
        Int& bPrintKeisenn;
    };
    using Kind = BasicKind<CRectArray, CPointArray, int>;
    using ConstKind = BasicKind<const CRectArray, const CPointArray, const int>;
    Kind TitleKind();
    Kind ContentsKind();
    ConstKind TitleKind() const;
    ConstKind ContentsKind() const;
    Kind KindOf(bool bTitle) { return bTitle ? TitleKind() : ContentsKind(); }

private:
    void Transfer(CArchive& ar);
};
