#pragma once
// One run of an event handler. The framework opens one around every handler it calls. Every edit
// writes its undo snapshot before its first change, so a snapshot written while a run is open
// holds the document as it was before that handler changed it: when the handler runs out of
// memory half-way, PutBack reads those snapshots back and the user keeps the document as it was.
// Runs nest (a modal dialog's handlers run inside the command that showed it); a snapshot
// counts for every run open when it is written. Only the interface thread opens runs.

#include <vector>

class CSnapshotUndo;

class CCommandRun {
public:
    CCommandRun();
    ~CCommandRun();
    CCommandRun(const CCommandRun&) = delete;
    CCommandRun& operator=(const CCommandRun&) = delete;

    // Reads back the undo snapshot of every undo that wrote one while this run was open; returns
    // how many did.
    int PutBack();

    // For CSnapshotUndo: undo wrote its undo snapshot; undo goes away.
    static void Wrote(CSnapshotUndo* undo);
    static void Forget(CSnapshotUndo* undo);

private:
    CCommandRun* m_pOuter;
    std::vector<CSnapshotUndo*> m_wrote;
};
