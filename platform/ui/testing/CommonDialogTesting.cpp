// The recording driver's answers to the preview file dialog and the colour and font pickers.

#include "platform/ui/dialogs/CPreviewFileDialog.h"
#include "platform/ui/testing/UiTesting.h"

namespace uitest {

// The filter and title are recorded even when a preview script answers; a set script then handles
// the dialog entirely and leaves the queued files untouched.
void RecordingDriver::PreviewFileDialog(CPreviewFileDialog& dlg) {
    filters.push_back(dlg.Request().filter.ToUtf8());
    titles.push_back(dlg.Request().title.ToUtf8());
    if (previewScript) {
        previewScript(dlg);
        return;
    }
    // A null entry at the front is a cancel and is used up; an empty queue also cancels but uses
    // nothing.
    if (files.empty() || !files.front()) {
        if (!files.empty()) files.pop_front();
        dlg.PressButton(IDCANCEL);
        return;
    }
    dlg.ChooseFile(*files.front());
    files.pop_front();
    dlg.PressButton(IDOK);
}

bool RecordingDriver::ColorDialog(COLORREF& color, COLORREF* custColors, bool bFullOpen) {
    // Copies 16 custom colours, so custColors must hold at least 16 entries.
    colorRequests.push_back({color, bFullOpen, std::vector<COLORREF>(custColors, custColors + 16)});
    if (colors.empty()) return false;
    const ColorAnswer answer = colors.front();
    colors.pop_front();
    // The custom slots are written before the cancel check, so they change even when the answer
    // has no colour.
    for (const auto& [slot, c] : answer.custom) custColors[slot] = c;
    if (!answer.color) return false;
    color = *answer.color;
    return true;
}

bool RecordingDriver::FontDialog(FontChoice& font) {
    fontRequests.push_back(font);
    // Same queue rule as the file dialog: a null front entry cancels and is used up, an empty
    // queue cancels.
    if (fonts.empty() || !fonts.front()) {
        if (!fonts.empty()) fonts.pop_front();
        return false;
    }
    font = *fonts.front();
    fonts.pop_front();
    return true;
}

}  // namespace uitest
