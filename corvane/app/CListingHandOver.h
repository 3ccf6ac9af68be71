#pragma once
// Hands a text listing to the desktop: shown in the desktop's text editor through its "open", or
// printed on the default printer without a dialog, as printing a text file from the desktop does.
// Both get a UTF-8 copy of the listing in a folder of this run's own, which is removed when the
// program ends; each hand-over has a copy of its own, so a viewer still showing an earlier one
// never finds its file replaced or gone.

#include <filesystem>

#include "platform/base/CString.h"

class CListingHandOver {
public:
    enum Kind { show, print };

    // text: the listing in its file form (code page 932, CR LF); fileName: its name without a
    // folder ("VideoTapeList.txt"). Nothing is reported: without an editor or a printer the
    // listing is simply not shown or printed. Returns the copy handed over, empty when none.
    static std::filesystem::path HandOver(const CString& text, const char* fileName, Kind kind,
                                          const CString& startupDir);

    // The run's own folder, made on first use; empty when it cannot be made.
    static std::filesystem::path Folder();
};
