#include "corvane/document/CCorvaneUndo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "CatalogueTestUtil.h"
#include "platform/base/Paths.h"

namespace {

class CCorvaneUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("corvane-undo-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A change as the editing commands make it: snapshot first, then the change.
    void Change(CCorvaneUndo& undo, CCorvaneDoc& doc, const char* no) {
        undo.SaveUndoSnapshot(doc);
        AddTape(doc, {.manageNo = no});
        AddContent(doc, {.manageNo = no, .name = "c"});
        doc.arContentsCaptureFile[doc.GetContentsCount() - 1] = J("D:\\キャプチャー.avi");
        doc.arTapeReserve1[doc.GetTapeCount() - 1] = CString("kept");
    }

    std::string Flags(const CCorvaneUndo& u) { return std::string(u.bCanUndo ? "U" : "-") + (u.bCanRedo ? "R" : "-"); }

    std::filesystem::path dir_;
};

TEST_F(CCorvaneUndoTest, ChangeUndoRedoUndo) {
    CCorvaneDoc doc;
    CCorvaneUndo undo(FromFsPath(dir_));
    EXPECT_EQ(ToFsPath(undo.UndoPath()), dir_ / "KZRDUTmpFile.dat");
    EXPECT_EQ(ToFsPath(undo.RedoPath()), dir_ / "KZRDRTmpFile.dat");
    EXPECT_EQ(Flags(undo), "--");
    Change(undo, doc, "A");
    const std::string before = SaveBytes(doc);
    Change(undo, doc, "B");
    const std::string after = SaveBytes(doc);
    EXPECT_EQ(Flags(undo), "U-");

    EXPECT_TRUE(undo.OnEditUndo(doc));  // only the second change goes
    EXPECT_EQ(SaveBytes(doc), before);
    EXPECT_EQ(Flags(undo), "-R");

    EXPECT_TRUE(undo.OnEditRedo(doc));  // every column comes back, the reserved ones included
    EXPECT_EQ(SaveBytes(doc), after);
    EXPECT_EQ(Flags(undo), "U-");

    EXPECT_TRUE(undo.OnEditUndo(doc));
    EXPECT_EQ(SaveBytes(doc), before);
    EXPECT_EQ(Flags(undo), "-R");
    EXPECT_FALSE(doc.IsModified());  // neither step marks the catalogue modified
}

TEST_F(CCorvaneUndoTest, MissingUndoFileLeavesTheCatalogueAndTurnsRedoOff) {
    CCorvaneDoc doc;
    CCorvaneUndo undo(FromFsPath(dir_));
    Change(undo, doc, "A");
    const std::string now = SaveBytes(doc);
    std::filesystem::remove(dir_ / "KZRDUTmpFile.dat");
    EXPECT_FALSE(undo.OnEditUndo(doc));
    EXPECT_EQ(SaveBytes(doc), now);
    EXPECT_EQ(Flags(undo), "U-");
}

TEST_F(CCorvaneUndoTest, DamagedSnapshotKeepsTheCatalogue) {
    CCorvaneDoc doc;
    CCorvaneUndo undo(FromFsPath(dir_));
    Change(undo, doc, "A");
    Change(undo, doc, "B");
    const std::string now = SaveBytes(doc);
    std::filesystem::resize_file(dir_ / "KZRDUTmpFile.dat", 40);
    EXPECT_TRUE(undo.OnEditUndo(doc));
    EXPECT_EQ(SaveBytes(doc), now);  // not the first columns of the snapshot with the rest empty
    EXPECT_EQ(Flags(undo), "--");
}

TEST_F(CCorvaneUndoTest, RedoWithoutItsFileChangesNothing) {
    CCorvaneDoc doc;
    CCorvaneUndo undo(FromFsPath(dir_));
    Change(undo, doc, "A");
    const std::string now = SaveBytes(doc);
    EXPECT_FALSE(undo.OnEditRedo(doc));
    EXPECT_EQ(SaveBytes(doc), now);
    EXPECT_EQ(Flags(undo), "U-");
}

TEST_F(CCorvaneUndoTest, UnwritableStartupDirectoryOnlyTurnsUndoOff) {
    CCorvaneDoc doc;
    CCorvaneUndo undo(FromFsPath(dir_));
    Change(undo, doc, "A");
    ASSERT_TRUE(undo.OnEditUndo(doc));
    ASSERT_EQ(Flags(undo), "-R");
    undo.strStartupDir = FromFsPath(dir_ / "no such folder");
    Change(undo, doc, "B");  // the change still happens
    EXPECT_EQ(doc.GetTapeCount(), 1);
    EXPECT_EQ(Flags(undo), "-R");  // the snapshot could not be created: Redo keeps its value
}

TEST_F(CCorvaneUndoTest, SnapshotThatCannotBeWrittenTurnsBothOff) {
    CCorvaneDoc doc;
    CCorvaneUndo undo(FromFsPath(dir_));
    Change(undo, doc, "A");
    ASSERT_TRUE(undo.OnEditUndo(doc));
    ASSERT_EQ(Flags(undo), "-R");
    // The file opens, but every write fails as on a full disk.
    std::filesystem::remove(dir_ / "KZRDUTmpFile.dat");
    std::filesystem::create_symlink("/dev/full", dir_ / "KZRDUTmpFile.dat");
    Change(undo, doc, "B");
    EXPECT_EQ(Flags(undo), "--");
}

TEST_F(CCorvaneUndoTest, NoStartupDirectoryMeansTheRoot) {
    CCorvaneUndo undo{CString()};
    EXPECT_EQ(undo.UndoPath(), CString("/KZRDUTmpFile.dat"));
}

}  // namespace
