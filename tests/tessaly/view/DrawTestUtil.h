#pragma once
// Fixtures of the sheet drawing tests: the default document and a text measure that makes the
// drawing arithmetic checkable by hand.

#include <cstring>
#include <memory>

#include "platform/gdi/CRecordingDC.h"
#include "tessaly/document/CTessalyDoc.h"

inline std::unique_ptr<CTessalyDoc> NewDoc() {
    auto doc = std::make_unique<CTessalyDoc>();
    doc->OnNewDocument();
    return doc;
}

// Every byte is as wide as the font's cell height: "abc" at height 100 is 300 units.
inline CSize ByteMeasure(const CString& s, const LOGFONT& lf) { return CSize(s.GetLength() * lf.lfHeight, lf.lfHeight); }

inline std::vector<CDrawCall> Texts(const CRecordingDC& dc) { return dc.Calls("TextOut"); }
