#pragma once
// What receiving a tape's texts from the catalogue does to the label document: the strings of
// the transfer file replace the text areas of the current title label and of the current content
// label, in file order, and the labels' areas are fitted to their rectangles again. Opening the
// file and asking the user are the label text pane's.

#include "platform/base/CArray.h"
#include "platform/base/CFile.h"
#include "tessaly/document/CTessalyDoc.h"

class CTransferReceive {
public:
    // The most strings one receive takes, both labels together. A tape gives two strings for its
    // title and at most two per content; every received string is a text area (a few hundred
    // bytes each, and laid out again by every fit), so a file of millions would take the
    // program's memory and minutes before the user could go on.
    static constexpr int kMaxStrings = 10000;

    // Reads the transfer file for a receive: FALSE when it is short, damaged or holds more than
    // kMaxStrings strings; both arrays are then left as they were.
    static BOOL Read(CFile& file, CStringArray& arTransferTitle, CStringArray& arTransferContents);
    static void Apply(CTessalyDoc& doc, const CStringArray& arTransferTitle, const CStringArray& arTransferContents);

    // Removes the areas of the kind's current label (label number 0 when there is none) and
    // returns where its areas stood: the first removed one, else one past the last area of the
    // label before it, else 0.
    static int RemoveCurrentLabelAreas(CTessalyDoc& doc, CTessalyDoc::Kind k);
};
