#pragma once
// The files one running program keeps for itself in a folder that other copies of it may share
// (two label editors started from one catalogue run in the catalogue's folder). The first copy
// in a folder uses the fixed names ("KZRLUTmpFile.dat"); each further copy gets numbered names
// of its own ("KZRLUTmpFile-2.dat"), so no copy ever reads or overwrites another's files.
//
// A copy holds its slot by a lock on a hidden file beside them (".KZRLUTmpFile.dat.lock"),
// which the system drops when the process ends however it ends. Release removes the lock file
// and a numbered copy's files; taking a slot removes the numbered files of copies that are gone.
// The fixed-name files stay, as they always did, for the next copy that is alone there.

#include <filesystem>
#include <string>
#include <vector>

class CInstanceFiles {
public:
    // The fixed names, without a folder ("KZRLUTmpFile.dat"); the first one names the lock.
    explicit CInstanceFiles(std::vector<std::string> fixedNames);
    ~CInstanceFiles();
    CInstanceFiles(const CInstanceFiles&) = delete;
    CInstanceFiles& operator=(const CInstanceFiles&) = delete;

    // Takes the first slot no live copy holds in folder (releasing one held elsewhere) and
    // removes what gone copies left there. Without a slot (an empty folder, or one where no
    // lock file can be made) every path is empty, so nothing is read or written.
    void Acquire(const std::filesystem::path& folder);
    void Release();

    const std::filesystem::path& Folder() const { return folder_; }
    // 0 for the fixed names, n for the names numbered n + 1; -1 without a slot.
    int Slot() const { return slot_; }
    // This copy's file for fixed name i; empty without a slot.
    std::filesystem::path Path(std::size_t i) const;

private:
    std::string Name(std::size_t i, int slot) const;
    std::filesystem::path LockPath(int slot) const;
    // The lock of slot in folder_: its descriptor, -1 when a live copy holds it or its name is
    // not a plain file; -2 when no lock file can be made there.
    int TryLock(int slot) const;
    // The numbered slot that name belongs to (a file or a lock of this family), or -1.
    int SlotOfName(const std::string& name) const;
    void RemoveSlotFiles(int slot) const;
    void RemoveGoneCopies() const;

    std::vector<std::string> fixed_;
    std::filesystem::path folder_;
    int slot_ = -1;
    int lockFd_ = -1;
};
