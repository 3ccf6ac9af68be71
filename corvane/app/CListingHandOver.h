#pragma once
// Hands a text listing to the desktop: shown in the desktop's text editor through its "open", or
// printed on the default printer without a dialog, as printing a text file from the desktop does.
//
// The editor gets a UTF-8 copy of the listing in a folder of this run's own. Each hand-over has a
// copy of its own, so a viewer still showing an earlier one never finds its file replaced; a copy
// goes one second after the desktop's opener has ended (an editor that the opener waits for has
// read it by then, and one it only asked to open has been given the second the listing always
// had), and the folder goes when the program ends. A run that was killed leaves its folder
// behind: the next start removes the folders of runs that are gone, which a live run's lock on
// its folder tells apart from its own.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/CString.h"

class CListingHandOver {
public:
    enum Kind { show, print };

    // A hand-over of the listing named fileName ("VideoTapeList.txt", without a folder).
    CListingHandOver(Kind kind, const char* fileName);
    // Without Finish nothing is handed over and nothing stays.
    ~CListingHandOver();
    CListingHandOver(const CListingHandOver&) = delete;
    CListingHandOver& operator=(const CListingHandOver&) = delete;

    // The next piece of the listing in its file form (code page 932, CR LF), ending a line.
    void Put(std::string_view cp932);
    // Hands the listing over. When that fails the user hears of it: "ファイルオープン失敗" when
    // there is nothing to show it with (known, for the desktop's opener, only when it ends, and
    // said then), the printing messages when there is no printer. Returns the copy handed to the
    // opener, empty when none.
    std::filesystem::path Finish(const std::filesystem::path& startupDir);

    // The run's own folder, made on first use; empty when it cannot be made.
    static std::filesystem::path Folder();
    // Removes the folders that runs which are gone left behind; returns how many.
    static int RemoveLeftovers();

private:
    Kind kind_;
    std::string fileName_;
    std::filesystem::path copy_;  // show: the copy being written, empty when it cannot be
    int fd_ = -1;
    bool failed_ = false;
    std::string utf8_;  // the piece being put, converted
    std::string text_;  // print: the text for the spooler
};
