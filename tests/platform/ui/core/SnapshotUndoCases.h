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
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/base/CFile.h"
#include "platform/base/Paths.h"
#include "platform/ui/core/CCommandRun.h"
#include "platform/ui/core/CDocument.h"
#include "platform/ui/core/CSnapshotUndo.h"

namespace snapshotcases {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed again at the end.
class Folder {
public:
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "ostrela-undo-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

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

template <class Column>
class SnapshotUndoCases : public ::testing::Test {
protected:
    void SetUp() override { col.Undo().strFolder = FromFsPath(dir.path()); }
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
    } cases[] = {
        {"the folder is missing", [](const fs::path& p, const char*) { return p / "gone"; }},
        {"a folder has the snapshot's name",
         [](const fs::path& p, const char* name) {
             fs::remove(p / name);
             fs::create_directories(p / name);
             return p;
         }},
        {"the disk is full",
         [](const fs::path& p, const char* name) {
             fs::remove(p / name);
             fs::create_symlink("/dev/full", p / name);
             return p;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        Folder where;
        auto& c = this->col;
        c.Undo().strFolder = FromFsPath(where.path());
        c.Edit(1);
        c.Edit(2);
        c.DoUndo();
        ASSERT_EQ(this->Flags(), "-R");
        const std::string undone = c.Bytes();
        // Redo would bring back the state of edit 2 and silently drop edit 3, so it goes off too.
        c.Undo().strFolder = FromFsPath(k.prepare(where.path(), TypeParam::kUndoName));
        c.Edit(3);
        EXPECT_NE(c.Bytes(), undone) << "the edit itself goes on";
        EXPECT_EQ(this->Flags(), "--");
    }
}

TYPED_TEST_P(SnapshotUndoCases, AnUndoFileDeletedBehindOurBackLeavesTheDocument) {
    auto& c = this->col;
    c.Edit(1);
    const std::string now = c.Bytes();
    fs::remove(this->UndoFile());
    c.DoUndo();
    EXPECT_EQ(c.Bytes(), now);
    EXPECT_EQ(this->Flags(), "U-");  // Undo keeps its value, Redo goes off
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
    fs::create_symlink("/dev/full", this->RedoFile());
    c.DoUndo();
    EXPECT_EQ(c.Bytes(), before);
    EXPECT_EQ(this->Flags(), "--");
}

TYPED_TEST_P(SnapshotUndoCases, TheSnapshotsLieInTheFolderOrAtTheRoot) {
    auto& u = this->col.Undo();
    EXPECT_EQ(ToFsPath(u.UndoPath()), this->UndoFile());
    EXPECT_EQ(ToFsPath(u.RedoPath()), this->RedoFile());
    u.strFolder.Empty();
    EXPECT_EQ(u.UndoPath(), CString((std::string("/") + TypeParam::kUndoName).c_str()));
    EXPECT_EQ(u.RedoPath(), CString((std::string("/") + TypeParam::kRedoName).c_str()));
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
        c.Undo().strFolder = FromFsPath(where.path() / "gone");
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
                            TheSnapshotsLieInTheFolderOrAtTheRoot, ACommandCutShortIsPutBackToItsSnapshot);

}  // namespace snapshotcases
