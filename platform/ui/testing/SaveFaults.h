#pragma once
// Saving a program's document where the save must fail: on a full disk or into a read-only
// folder. The folder gets its fault from a small tmpfs or a read-only bind mount, so the test
// needs root (as CI runs); elsewhere the read-only folder falls back to its permissions and the
// full disk cannot be made.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/framework/CFrameWnd.h"

namespace uitest {

class RecordingDriver;

enum class SaveFault { fullDisk, readOnlyFolder };
inline const SaveFault kSaveFaults[] = {SaveFault::fullDisk, SaveFault::readOnlyFolder};
const char* SaveFaultName(SaveFault fault);

struct SaveFaultOutcome {
    std::string whyNot;   // the fault cannot be made here: nothing below was tried
    std::string error;    // the folder could not be given its fault after the first save
    std::string path;     // UTF-8, the file saved before the fault and again under it
    std::string before;   // its bytes after the first save
    std::string after;    // its bytes after the save under the fault
    bool savedUnderFault = false;
    std::vector<std::string> messages;  // what the save under the fault showed
};

// Saves frame's document as fileName into a fresh folder under the current one, calls change
// (which must modify the document), gives the folder the fault and saves again.
SaveFaultOutcome SaveUnderFault(CFrameWnd* frame, RecordingDriver& driver, SaveFault fault,
                                const std::string& fileName, const std::function<void()>& change);

// The same for any writer: first writes fileName in the fresh folder (its path given), then the
// folder gets the fault and again writes it once more. out.folder is the folder's entries after
// that, the filler of a full disk left out: a writer that leaves its temporary file shows there.
struct WriteFaultOutcome : SaveFaultOutcome {
    std::vector<std::string> folder;
};
WriteFaultOutcome WriteUnderFault(RecordingDriver& driver, SaveFault fault, const std::string& fileName,
                                  const std::function<void(const std::filesystem::path&)>& first,
                                  const std::function<void(const std::filesystem::path&)>& again);

}  // namespace uitest
