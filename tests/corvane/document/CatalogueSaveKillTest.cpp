// A save of a large catalogue killed at random moments: the catalogue file on disk is always the
// old one or the whole new one and loads, and no temporary file stays behind.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "CatalogueTestUtil.h"
#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CSafeSaveFile.h"
#include "tests/platform/base/KillDuringSave.h"
#include "tests/support/Scratch.h"

namespace {

TEST(CatalogueSave, AKilledSaveOfA100000TapeCatalogueLeavesTheOldOrTheWholeNewFile) {
    const std::filesystem::path dir =
        testsupport::ScratchDir() / ("ostrela-catalogue-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path target = dir / "videos.kzr";

    CCorvaneDoc small, large;
    AddTape(small, {.manageNo = "0001", .title = "古いカタログ"});
    for (int i = 0; i < 100000; ++i) {
        const std::string no = std::to_string(100000 + i);
        AddTape(large, {.manageNo = no.c_str(), .title = "映画と音楽の記録テープ", .genre = "映画",
                        .contentsCount = i % 10 == 0 ? 1 : 0});
        if (i % 10 == 0) AddContent(large, {.manageNo = no.c_str(), .name = "ドキュメンタリー", .time = 45});
    }
    const std::string oldBytes = SaveBytes(small), newBytes = SaveBytes(large);

    const killsave::Outcome o = killsave::KillSavesAtRandom(target, oldBytes, newBytes, [&] {
        CSafeSaveFile file;
        if (!file.Open(target, CFile::modeCreate | CFile::modeWrite)) ::_exit(2);
        CArchive ar(&file, CArchive::store);
        large.Serialize(ar);
        ar.Close();
        file.Commit();
    }, 30);
    ASSERT_TRUE(o.firstSaveWhole);
    EXPECT_EQ(o.torn, -1) << "a kill left a torn catalogue";
    EXPECT_EQ(o.rounds, 30);
    EXPECT_GT(o.killedMidway, 0) << "the kills must land inside saves for this test to mean anything";
    EXPECT_LE(o.leftNamed, 2) << "only a kill between naming and renaming leaves a name";
    EXPECT_EQ(o.leftAfterCleanup, 0);

    CCorvaneDoc back;
    ASSERT_TRUE(LoadBytes(back, killsave::ReadAll(target)));
    EXPECT_TRUE(back.GetTapeCount() == 1 || back.GetTapeCount() == 100000);
    std::filesystem::remove_all(dir);
}

}  // namespace
