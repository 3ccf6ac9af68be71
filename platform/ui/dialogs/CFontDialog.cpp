#include "platform/ui/dialogs/CFontDialog.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/base/Cp932.h"
#include "platform/ui/dialogs/CUiDriver.h"
#include "platform/ui/framework/Afx.h"

namespace {

const char* const kUnusableFace =
    "このフォントは使用できません。\nフォント名が長すぎるか、使用できない文字を含んでいます。別のフォントを選んでください。";

// Sizes and heights meet at the screen's 96 pixels per inch: lfHeight < 0 is the character height.
constexpr int kScreenDpi = 96;

}  // namespace

CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CDC*, wxWindow*) : m_lf{}, m_dwFlags(dwFlags) {
    if (lplfInitial) {
        m_lf = *lplfInitial;
    } else {
        m_lf.lfWeight = 400;
    }
}

int CFontDialog::DoModal() {
    // The face is read up to its NUL, never past the record.
    const std::string face(m_lf.lfFaceName, strnlen(m_lf.lfFaceName, LF_FACESIZE));
    FontChoice choice{cp932::ToUtf8(face), 0, m_lf.lfWeight, m_lf.lfItalic != 0};
    if (!(m_dwFlags & CF_NOSIZESEL) && m_lf.lfHeight < 0)
        choice.nPointSize = static_cast<int>(std::lround(-m_lf.lfHeight * 720.0 / kScreenDpi));
    const FontChoice initial = choice;
    std::string chosenFace;
    for (;;) {
        if (!CUiDriver::Current().FontDialog(choice)) return IDCANCEL;
        // Exact both ways, so that the stored name finds the same font again.
        if (!choice.face.empty() && cp932::FromUtf8Exact(choice.face, chosenFace) &&
            cp932::ToUtf8(chosenFace) == choice.face && chosenFace.size() < static_cast<std::size_t>(LF_FACESIZE))
            break;
        AfxMessageBox(CString::FromUtf8(kUnusableFace), MB_OK | MB_ICONEXCLAMATION);
    }
    // An unchanged face keeps its record bytes, those after the NUL included.
    if (chosenFace != face) {
        std::memset(m_lf.lfFaceName, 0, sizeof m_lf.lfFaceName);
        std::memcpy(m_lf.lfFaceName, chosenFace.data(), chosenFace.size());
    }
    m_lf.lfWeight = choice.lfWeight;
    // What the person left alone keeps its stored value (an italic flag of 2, a height in the
    // program's own unit).
    if (choice.bItalic != initial.bItalic) m_lf.lfItalic = choice.bItalic ? 1 : 0;
    m_nPointSize = choice.nPointSize;
    if (m_nPointSize > 0 && m_nPointSize != initial.nPointSize)
        m_lf.lfHeight = -static_cast<LONG>(std::lround(m_nPointSize * kScreenDpi / 720.0));
    return IDOK;
}
