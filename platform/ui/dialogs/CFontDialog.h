#pragma once
// The font dialog over a LOGFONT: it shows the face, weight, italic and size and returns them in
// m_lf, every other field as it came in. A face whose name has no code page 932 form within the
// 31 bytes of lfFaceName is refused with a message and the picker opens again, so no stored face
// is ever a '?' or a cut name. The picker runs through the installed CUiDriver and opens above
// the active window, whatever parent is passed.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CDC;
class wxWindow;

enum : DWORD {
    CF_SCREENFONTS = 0x00000001,
    CF_PRINTERFONTS = 0x00000002,
    CF_EFFECTS = 0x00000100,
    CF_NOSIZESEL = 0x00200000,  // open with no size selected
};

class CFontDialog {
public:
    // The printer's fonts are the screen's on this desktop, so pdcPrinter changes nothing.
    explicit CFontDialog(const LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, wxWindow* pParentWnd = nullptr);
    virtual ~CFontDialog() = default;

    // IDOK or IDCANCEL; m_lf changes only with IDOK.
    virtual int DoModal();

    void GetCurrentFont(LOGFONT* lplf) const { *lplf = m_lf; }
    CString GetFaceName() const { return CString(m_lf.lfFaceName); }
    // The chosen size in tenths of a point (105 for 10.5 points); 0 when none was chosen.
    int GetSize() const { return m_nPointSize; }

    LOGFONT m_lf;

private:
    DWORD m_dwFlags;
    int m_nPointSize = 0;
};
