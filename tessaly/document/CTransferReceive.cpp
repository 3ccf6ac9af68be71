#include "tessaly/document/CTransferReceive.h"

#include <algorithm>

#include "shared/CTransferFile.h"

namespace {

void ReceiveKind(CTessalyDoc& doc, CTessalyDoc::Kind k, const CStringArray& strings) {
    const int nCur = k.nCurLabel;
    const int at = CTransferReceive::RemoveCurrentLabelAreas(doc, k);
    // Inserting the strings in file order at rising indexes ends where inserting them at one
    // index, the last first, does, without moving the strings already in place again.
    for (int i = 0; i < strings.GetSize(); ++i) doc.InsertArea(k, at + i, strings[i], nCur);
    // The rectangles already stand in reading order here; reordering them for vertical writing
    // once more at every receive would reverse the columns of a one-row label each time.
    if (doc.nEditMode == 1)
        doc.FitAreasOfLabel(k, nCur);
    else
        doc.FitAreas(k, FALSE);
}

}  // namespace

int CTransferReceive::RemoveCurrentLabelAreas(CTessalyDoc& doc, CTessalyDoc::Kind k) {
    const int nCur = k.nCurLabel;
    auto& nos = k.arLabelNo.vec();
    const auto first = std::find(nos.begin(), nos.end(), nCur);
    if (first == nos.end()) {
        const auto last = std::find(nos.rbegin(), nos.rend(), nCur - 1);
        return last != nos.rend() ? static_cast<int>(nos.rend() - last) : 0;
    }
    const int at = static_cast<int>(first - nos.begin());
    for (int i = at; i < k.arLabelNo.GetSize();) {
        if (k.arLabelNo[i] != nCur)
            ++i;
        else
            doc.RemoveArea(k, i);
    }
    return at;
}

BOOL CTransferReceive::Read(CFile& file, CStringArray& arTransferTitle, CStringArray& arTransferContents) {
    return CTransferFile::Read(file, arTransferTitle, arTransferContents, kMaxStrings);
}

void CTransferReceive::Apply(CTessalyDoc& doc, const CStringArray& arTransferTitle,
                             const CStringArray& arTransferContents) {
    ReceiveKind(doc, doc.TitleKind(), arTransferTitle);
    ReceiveKind(doc, doc.ContentsKind(), arTransferContents);
}
