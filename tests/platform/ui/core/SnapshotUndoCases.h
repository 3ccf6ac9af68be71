#pragma once
// The undo and redo cases every program's document passes: one table of cases, one column per
// program. A program's test binary instantiates the suite with its column:
//
//   struct Column {
//       static constexpr const char* kUndoName, kRedoName;  // the snapshot files in the folder
//       CSnapshotUndo& Undo();       // the program's undo
//       void Edit(int n);            // an editing command: the undo snapshot, then change n,
//                                    // which adds to the document so no two states are alike
//       std::string Bytes();         // the document as its file holds it
//       void DoUndo(); void DoRedo();  // the program's Undo and Redo commands
//       CDocument& Doc();
//   };

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/base/CFile.h"
#include "platform/base/Paths.h"
#include "platform/ui/core/CCommandRun.h"
#include "platform/ui/core/CDocument.h"
#include "platform/ui/core/CSnapshotUndo.h"
#include "tests/support/Scratch.h"

namespace snapshotcases {

namespace fs = std::filesystem;

// A fresh folder for the snapshot files, removed again at the end.
using Folder = testsupport::TempFolder;

inline std::string FileBytes(const fs::path& p) {
    CFile f;
    if (!f.Open(p, CFile::modeRead)) return {};
    std::string s(static_cast<std::size_t>(f.GetLength()), '\0');
    f.Read(s.data(), static_cast<UINT>(s.size()));
    return s;
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
    CFile f;
    ASSERT_TRUE(f.Open(p, CFile::modeCreate | CFile::modeWrite));
    f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    f.Close();
}

// While it lives, no file of this process grows past a few bytes: a write fails as on a full
// disk (EFBIG instead of ENOSPC), which needs no root and no small file system.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

template <class Column>
class SnapshotUndoCases : public ::testing::Test {
protected:
    void SetUp() override { col.Undo().SetFolder(dir.path()); }
    fs::path UndoFile() const { return dir.path() / Column::kUndoName; }
    fs::path RedoFile() const { return dir.path() / Column::kRedoName; }
    // "U" when Undo is on, "R" when Redo is on, "-" for each that is off.
    std::string Flags() {
        return std::string(col.Undo().bCanUndo ? "U" : "-") + (col.Undo().bCanRedo ? "R" : "-");
    }

    Folder dir;
    Column col;
};

TYPED_TEST_SUITE_P(SnapshotUndoCases);

TYPED_TEST_P(SnapshotUndoCases, EditUndoRedoUndoWalksBetweenTwoStates) {
    auto& c = this->col;
    EXPECT_EQ(this->Flags(), "--");
    c.Edit(1);
    const std::string before = c.Bytes();
    c.Edit(2);
    const std::string after = c.Bytes();
    ASSERT_NE(before, after);
    EXPECT_EQ(this->Flags(), "U-");
    EXPECT_EQ(FileBytes(this->UndoFile()), before) << "the undo snapshot is the file's stream, nothing else";

    c.Doc().SetModifiedFlag(FALSE);  // as a Save leaves it
    c.DoUndo();  // only the second edit goes
    EXPECT_EQ(c.Bytes(), before);
    EXPECT_EQ(FileBytes(this->RedoFile()), after);
    EXPECT_EQ(this->Flags(), "-R");
    EXPECT_FALSE(c.Doc().IsModified()) << "undo leaves the modified flag alone";

    c.Doc().SetModifiedFlag(TRUE);
    c.DoRedo();
    EXPECT_EQ(c.Bytes(), after);
    EXPECT_EQ(this->Flags(), "U-");
    EXPECT_TRUE(c.Doc().IsModified()) << "redo leaves the modified flag alone";

    c.DoUndo();  // the undo file was kept: the same step again
    EXPECT_EQ(c.Bytes(), before);
    EXPECT_EQ(this->Flags(), "-R");
}

TYPED_TEST_P(SnapshotUndoCases, AnUndoSnapshotThatCannotBeWrittenTurnsBothStepsOff) {
    struct Case {
        const char* why;
        // Puts the fault in place of the undo file the earlier edits wrote; returns the folder.
        fs::path (*prepare)(const fs::path& dir, const char* undoName);
        bool bDiskFull = false;
    } cases[] = {
        {"the folder is missing", [](const fs::path& p, const char*) { return p / "gone"; }},
        {"a folder has the snapshot's name",
         [](const fs::path& p, const char* name) {
             fs::remove(p / name);
             fs::create_directories(p / name);
             return p;
         }},
        {"the disk is full", [](const fs::path& p, const char*) { return p; }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        Folder where;
        auto& c = this->col;
        c.Undo().SetFolder(where.path());
        c.Edit(1);
        c.Edit(2);
        c.DoUndo();
        ASSERT_EQ(this->Flags(), "-R");
        const std::string undone = c.Bytes();
        // Redo would bring back the state of edit 2 and silently drop edit 3, so it goes off too.
        c.Undo().SetFolder(k.prepare(where.path(), TypeParam::kUndoName));
        if (k.bDiskFull) {
            FullDisk full;
            c.Edit(3);
        } else {
            c.Edit(3);
        }
        EXPECT_NE(c.Bytes(), undone) << "the edit itself goes on";
        EXPECT_EQ(this->Flags(), "--");
    }
}

TYPED_TEST_P(SnapshotUndoCases, AnUndoFileDeletedBehindOurBackLeavesTheDocument) {
    // A FIFO at the name once held the program in open() until another process opened it.
    struct Case {
        const char* why;
        void (*replace)(const fs::path& undoFile);
    } cases[] = {
        {"deleted", [](const fs::path& f) { fs::remove(f); }},
        {"a FIFO in its place", [](const fs::path& f) { fs::remove(f), ::mkfifo(f.c_str(), 0600); }},
        {"a folder in its place", [](const fs::path& f) { fs::remove(f), fs::create_directory(f); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        auto& c = this->col;
        c.Edit(1);
        const std::string now = c.Bytes();
        k.replace(this->UndoFile());
        c.DoUndo();
        EXPECT_EQ(c.Bytes(), now);
        EXPECT_EQ(this->Flags(), "U-");  // Undo keeps its value, Redo goes off
        fs::remove(this->UndoFile());
    }
}

// Anyone who can write in the start-up directory can put a link at a snapshot's name. The
// snapshot once wrote the whole document through it into the file it pointed to.
TYPED_TEST_P(SnapshotUndoCases, ASnapshotReplacesWhatStandsAtItsNameAndWritesNothingThroughIt) {
    const fs::path victim = this->dir.path() / "someone's file";
    struct Case {
        const char* why;
        void (*plant)(const fs::path& name, const fs::path& victim);
    } cases[] = {
        {"a link to another file", [](const fs::path& n, const fs::path& v) { fs::create_symlink(v, n); }},
        {"a hard link to another file", [](const fs::path& n, const fs::path& v) { fs::create_hard_link(v, n); }},
        {"a link to nowhere", [](const fs::path& n, const fs::path&) { fs::create_symlink("nowhere", n); }},
        {"a FIFO", [](const fs::path& n, const fs::path&) { ::mkfifo(n.c_str(), 0600); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        auto& c = this->col;
        { std::ofstream(victim, std::ios::binary | std::ios::trunc) << "precious"; }
        for (const fs::path& name : {this->UndoFile(), this->RedoFile()}) {
            fs::remove(name);
            k.plant(name, victim);
        }
        c.Edit(1);
        const std::string before = c.Bytes();
        c.Edit(2);
        const std::string after = c.Bytes();
        c.DoUndo();
        EXPECT_EQ(c.Bytes(), before);
        EXPECT_EQ(this->Flags(), "-R");
        c.DoRedo();
        EXPECT_EQ(c.Bytes(), after);
        EXPECT_EQ(FileBytes(victim), "precious");
        EXPECT_FALSE(fs::is_symlink(this->UndoFile()));
        EXPECT_FALSE(fs::is_symlink(this->RedoFile()));
    }
}

// Two label editors started from one catalogue share its folder. Both once wrote the same two
// snapshot files, so Undo in one brought back the other's document under its own title.
TYPED_TEST_P(SnapshotUndoCases, TwoCopiesInOneFolderNeverUndoIntoEachOther) {
    auto& first = this->col;
    auto second = std::make_unique<TypeParam>();
    second->Undo().SetFolder(this->dir.path());
    EXPECT_EQ(first.Undo().UndoPath(), this->UndoFile()) << "the copy alone first keeps the fixed names";
    const fs::path secondUndo = second->Undo().UndoPath(), secondRedo = second->Undo().RedoPath();
    EXPECT_EQ(secondUndo.parent_path(), this->dir.path());
    EXPECT_NE(secondUndo, this->UndoFile());
    EXPECT_NE(secondRedo, this->RedoFile());

    first.Edit(1);
    const std::string firstBefore = first.Bytes();
    first.Edit(2);
    second->Edit(7);
    second->Edit(8);
    const std::string secondBefore = second->Bytes();
    second->Edit(9);
    first.DoUndo();
    EXPECT_EQ(first.Bytes(), firstBefore);
    second->DoUndo();
    EXPECT_EQ(second->Bytes(), secondBefore);
    first.DoRedo();
    second.reset();
    EXPECT_FALSE(fs::exists(secondUndo)) << "a copy that ends takes its own snapshots with it";
    EXPECT_FALSE(fs::exists(secondRedo));
    EXPECT_TRUE(fs::exists(this->UndoFile())) << "the fixed names stay for the next copy";
}

TYPED_TEST_P(SnapshotUndoCases, ARedoFileDeletedBehindOurBackLeavesTheDocument) {
    auto& c = this->col;
    c.Edit(1);
    c.DoUndo();
    const std::string now = c.Bytes();
    fs::remove(this->RedoFile());
    c.DoRedo();
    EXPECT_EQ(c.Bytes(), now);
    EXPECT_EQ(this->Flags(), "--");

    c.Edit(2);  // with no redo file at all
    const std::string edited = c.Bytes();
    c.DoRedo();
    EXPECT_EQ(c.Bytes(), edited);
    EXPECT_EQ(this->Flags(), "U-");
}

TYPED_TEST_P(SnapshotUndoCases, ADamagedSnapshotLeavesTheDocumentAsItWas) {
    struct Case {
        const char* why;
        std::size_t (*keep)(std::size_t size);  // bytes of the snapshot left
    } cases[] = {
        {"empty", [](std::size_t) -> std::size_t { return 0; }},
        {"cut in the first count", [](std::size_t) -> std::size_t { return 17; }},
        {"cut halfway", [](std::size_t n) { return n / 2; }},
        {"the last byte missing", [](std::size_t n) { return n - 1; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        auto& c = this->col;
        c.Edit(1);
        c.Edit(2);
        const std::string now = c.Bytes();
        const std::string snapshot = FileBytes(this->UndoFile());
        WriteBytes(this->UndoFile(), snapshot.substr(0, k.keep(snapshot.size())));
        c.DoUndo();
        EXPECT_EQ(c.Bytes(), now) << "not the first part of the snapshot with the rest empty";
        EXPECT_EQ(this->Flags(), "--");

        c.Edit(3);
        c.DoUndo();
        ASSERT_EQ(this->Flags(), "-R");
        const std::string undone = c.Bytes();
        const std::string redo = FileBytes(this->RedoFile());
        WriteBytes(this->RedoFile(), redo.substr(0, k.keep(redo.size())));
        c.DoRedo();
        EXPECT_EQ(c.Bytes(), undone);
        EXPECT_EQ(this->Flags(), "U-");  // the undo file still holds the state before edit 3
    }
}

TYPED_TEST_P(SnapshotUndoCases, ARedoSnapshotThatCannotBeWrittenStillUndoes) {
    auto& c = this->col;
    c.Edit(1);
    const std::string before = c.Bytes();
    c.Edit(2);
    {
        FullDisk full;
        c.DoUndo();
    }
    EXPECT_EQ(c.Bytes(), before);
    EXPECT_EQ(this->Flags(), "--");
}

// Without a start-up directory the snapshots once went to the root of the file system.
TYPED_TEST_P(SnapshotUndoCases, TheSnapshotsLieInTheFolderAndNowhereElse) {
    auto& u = this->col.Undo();
    EXPECT_EQ(u.UndoPath(), this->UndoFile());
    EXPECT_EQ(u.RedoPath(), this->RedoFile());
    u.SetFolder({});
    EXPECT_EQ(u.UndoPath(), fs::path());
    EXPECT_EQ(u.RedoPath(), fs::path());
    this->col.Edit(1);
    EXPECT_EQ(this->Flags(), "--") << "no folder: no undo step, and nothing written anywhere";
    this->col.DoUndo();
    EXPECT_EQ(this->Flags(), "--");
}

// A command that runs out of memory half-way: what it changed after its snapshot goes, what the
// commands before it did stays.
TYPED_TEST_P(SnapshotUndoCases, ACommandCutShortIsPutBackToItsSnapshot) {
    auto& c = this->col;
    c.Edit(1);  // an earlier command
    const std::string before = c.Bytes();
    {
        CCommandRun run;
        EXPECT_EQ(run.PutBack(), 0) << "no snapshot in this run yet";
        EXPECT_EQ(c.Bytes(), before) << "the earlier command stays";
        c.Edit(2);
        ASSERT_NE(c.Bytes(), before);
        EXPECT_EQ(run.PutBack(), 1);
        EXPECT_EQ(c.Bytes(), before);
        EXPECT_EQ(this->Flags(), "--") << "the document is what the undo file holds";
    }
    {
        // Without a snapshot there is nothing to go back to: the change stays, nothing is read.
        Folder where;
        c.Undo().SetFolder(where.path() / "gone");
        CCommandRun run;
        c.Edit(3);
        const std::string edited = c.Bytes();
        EXPECT_EQ(run.PutBack(), 0);
        EXPECT_EQ(c.Bytes(), edited);
    }
}

REGISTER_TYPED_TEST_SUITE_P(SnapshotUndoCases, EditUndoRedoUndoWalksBetweenTwoStates,
                            AnUndoSnapshotThatCannotBeWrittenTurnsBothStepsOff,
                            AnUndoFileDeletedBehindOurBackLeavesTheDocument,
                            ARedoFileDeletedBehindOurBackLeavesTheDocument,
                            ADamagedSnapshotLeavesTheDocumentAsItWas, ARedoSnapshotThatCannotBeWrittenStillUndoes,
                            ASnapshotReplacesWhatStandsAtItsNameAndWritesNothingThroughIt,
                            TwoCopiesInOneFolderNeverUndoIntoEachOther, TheSnapshotsLieInTheFolderAndNowhereElse,
                            ACommandCutShortIsPutBackToItsSnapshot);

}  // namespace snapshotcases
