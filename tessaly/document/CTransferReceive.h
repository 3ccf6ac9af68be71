#pragma once
// What receiving a tape's texts from the catalogue does to the label document: the strings of
// the transfer file replace the text areas of the current title label and of the current content
// label, in file order, and the labels' areas are fitted to their rectangles again. Reading the
// file and asking the user are the label text pane's.

#include "platform/base/CArray.h"
#include "tessaly/document/CTessalyDoc.h"

class CTransferReceive {
public:
    static void Apply(CTessalyDoc& doc, const CStringArray& arTransferTitle, const CStringArray& arTransferContents);

    // Removes the areas of the kind's current label (label number 0 when there is none) and
    // returns where its areas stood: the first removed one, else one past the last area of the
    // label before it, else 0.
    static int RemoveCurrentLabelAreas(CTessalyDoc& doc, CTessalyDoc::Kind k);
};
