#pragma once
// The report list of both sheet programs' rectangles and ruled lines.

class CListCtrl;

// "No." left-aligned over 50 pixels, then the four value columns right-aligned over 70 each;
// whole rows selected, grid lines drawn.
void SetUpSheetList(CListCtrl& list, const char* const (&headings)[4]);
