#pragma once
// The one order every edit of every program follows, so that no handler can leave a step out:
// the undo snapshot of the document as it stands, the change, the refresh of what shows it, the
// modified mark. A change that returns nothing always goes all the way; one that may stop or
// leave the mark alone says so with an EditEnd.

#include <type_traits>

#include "platform/ui/core/CDocument.h"
#include "platform/ui/core/CSnapshotUndo.h"

enum class EditEnd {
    changed,    // refreshed and marked modified
    refreshed,  // refreshed; the mark stays as it is (the change touched only what is shown)
    // Nothing after the snapshot: the change was refused, and Undo gives back the same document,
    // or the steps that follow (a drag) refresh and mark it themselves.
    stopped,
};

// Runs a change; one that returns nothing has changed the document.
template <class Change, class... Args>
EditEnd RunChange(Change& change, Args&... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<Change&, Args&...>>) {
        change(args...);
        return EditEnd::changed;
    } else {
        return change(args...);
    }
}

template <class Change, class Refresh>
void RunEdit(CSnapshotUndo& undo, CDocument& doc, Change&& change, Refresh&& refresh) {
    undo.SaveUndoSnapshot();
    const EditEnd end = RunChange(change);
    if (end == EditEnd::stopped) return;
    refresh();
    if (end == EditEnd::changed) doc.SetModifiedFlag(TRUE);
}
