/*
 * Runs form a stack through m_pOuter, with innermost as its top: each constructor pushes and each
 * destructor pops, so runs must end in the reverse of their creation order.
 */
#include "platform/ui/core/CCommandRun.h"

#include <algorithm>

#include "platform/ui/core/CSnapshotUndo.h"

namespace {
CCommandRun* innermost = nullptr;
}

CCommandRun::CCommandRun() : m_pOuter(innermost) { innermost = this; }

CCommandRun::~CCommandRun() { innermost = m_pOuter; }

int CCommandRun::PutBack() {
    std::vector<CSnapshotUndo*> wrote;
    // The list is emptied before reading back, so a second PutBack reads nothing twice.
    std::swap(wrote, m_wrote);
    int n = 0;
    for (CSnapshotUndo* undo : wrote) n += undo->PutBack() ? 1 : 0;
    return n;
}

void CCommandRun::Wrote(CSnapshotUndo* undo) {
    // Each open run records the undo once; duplicates are skipped.
    for (CCommandRun* run = innermost; run; run = run->m_pOuter)
        if (std::find(run->m_wrote.begin(), run->m_wrote.end(), undo) == run->m_wrote.end())
            run->m_wrote.push_back(undo);
}

void CCommandRun::Forget(CSnapshotUndo* undo) {
    // Every open run drops the undo, so no PutBack reaches a destroyed one.
    for (CCommandRun* run = innermost; run; run = run->m_pOuter)
        run->m_wrote.erase(std::remove(run->m_wrote.begin(), run->m_wrote.end(), undo), run->m_wrote.end());
}
