/*
 * Exercises CInstanceFiles, which gives each running copy of a program its own set of data file
 * names in one folder. The first copy takes the listed names unchanged, and each further copy
 * takes the first free numbered slot, such as -2. A hidden .lock file named after the first name
 * marks a slot as held. The tests cover how slots are freed and reused, what leftovers of ended
 * copies are removed, what happens when something else stands at a lock's name, and what happens
 * without a usable folder.
 */
#include "platform/base/CInstanceFiles.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class InstanceFiles : public ::testing::Test {
protected:

    // Each call builds a fresh instance over the same two names and acquires a slot in the
    // fixture's folder, so successive calls behave like successive copies of the program.
    std::unique_ptr<CInstanceFiles> Copy() {
        auto c = std::make_unique<CInstanceFiles>(std::vector<std::string>{"KZRLUTmpFile.dat", "KZRLRTmpFile.dat"});
        c->Acquire(dir);
        return c;
    }
    void Touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }

    // folder is declared before dir so that it is built first; members initialize in declaration
    // order, and dir reads folder's path.
    const testsupport::TempFolder folder{"ostrela-instance"};
    const fs::path dir = folder.path();
};

TEST_F(InstanceFiles, TheFirstCopyKeepsTheFixedNamesAndEachFurtherOneGetsItsOwn) {
    auto first = Copy(), second = Copy(), third = Copy();
    EXPECT_EQ(first->Path(0), dir / "KZRLUTmpFile.dat");
    EXPECT_EQ(first->Path(1), dir / "KZRLRTmpFile.dat");
    EXPECT_EQ(second->Path(0), dir / "KZRLUTmpFile-2.dat");
    EXPECT_EQ(second->Path(1), dir / "KZRLRTmpFile-2.dat");
    EXPECT_EQ(third->Path(0), dir / "KZRLUTmpFile-3.dat");

    for (auto* c : {first.get(), second.get(), third.get()})
        for (std::size_t i : {0u, 1u}) std::ofstream(c->Path(i)) << "snapshot";
    // Ending the second copy removes its -2 data files and lock, while the first and third copies
    // keep everything they hold.
    second.reset();
    EXPECT_EQ(Names(), (std::set<std::string>{"KZRLUTmpFile.dat", "KZRLRTmpFile.dat", ".KZRLUTmpFile.dat.lock",
                                              "KZRLUTmpFile-3.dat", "KZRLRTmpFile-3.dat", ".KZRLUTmpFile-3.dat.lock"}))
        << "a copy that ends takes its own files and lock with it";
    auto fourth = Copy();
    EXPECT_EQ(fourth->Path(0), dir / "KZRLUTmpFile-2.dat") << "the slot is free again";

    fourth.reset();
    third.reset();
    // Ending the first copy removes its lock but leaves the fixed-name data files, unlike numbered
    // slots, whose data files go with them.
    first.reset();
    EXPECT_EQ(Names(), (std::set<std::string>{"KZRLUTmpFile.dat", "KZRLRTmpFile.dat"}))
        << "the fixed names stay for the next copy alone here, as they always did";
}

TEST_F(InstanceFiles, WhatGoneCopiesLeftIsRemovedAndNothingElse) {
    auto live = Copy();    // the fixed names
    auto other = Copy();   // -2, alive
    std::ofstream(other->Path(0)) << "alive";
    // A killed copy that held -3 and one that held -5, and names that only look alike.
    for (const char* name : {"KZRLUTmpFile-3.dat", "KZRLRTmpFile-3.dat", ".KZRLUTmpFile-3.dat.lock",
                             "KZRLRTmpFile-5.dat", "KZRLUTmpFile-03.dat", "KZRLUTmpFile-x.dat",
                             "KZRLUTmpFile-1.dat", "KZRLUTmpFile-2.txt", "notes.dat"})
        Touch(name);
    // Acquiring a slot removes the -3 and -5 leftovers and takes -3. Names with a leading zero, a
    // non-numeric or -1 suffix, another extension or another stem stay. The fixed-name data files
    // never appear because no copy here writes them.
    auto next = Copy();
    EXPECT_EQ(next->Path(0), dir / "KZRLUTmpFile-3.dat") << "the first slot no live copy holds";
    EXPECT_EQ(Names(), (std::set<std::string>{".KZRLUTmpFile.dat.lock",
                                              "KZRLUTmpFile-2.dat", ".KZRLUTmpFile-2.dat.lock",
                                              ".KZRLUTmpFile-3.dat.lock", "KZRLUTmpFile-03.dat",
                                              "KZRLUTmpFile-x.dat", "KZRLUTmpFile-1.dat", "KZRLUTmpFile-2.txt",
                                              "notes.dat"}));
}

// Someone who can write in the folder can put anything at a lock's name; taking a slot must
// neither follow it, nor wait on it, nor give up on the folder.
TEST_F(InstanceFiles, WhatStandsAtALockNameIsPassedOver) {
    const fs::path victim = dir / "someone's file";
    std::ofstream(victim) << "precious";
    struct Case {
        const char* why;
        void (*plant)(const fs::path& name, const fs::path& victim);
    } cases[] = {
        {"a link to another file", [](const fs::path& n, const fs::path& v) { fs::create_symlink(v, n); }},
        {"a link to nowhere", [](const fs::path& n, const fs::path&) { fs::create_symlink("nowhere", n); }},
        {"a FIFO", [](const fs::path& n, const fs::path&) { ::mkfifo(n.c_str(), 0600); }},
        {"a folder", [](const fs::path& n, const fs::path&) { fs::create_directory(n); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        const fs::path lock = dir / ".KZRLUTmpFile.dat.lock";
        // The lock name is cleared first so each case starts from only the object it plants.
        fs::remove(lock);
        k.plant(lock, victim);
        auto c = Copy();
        // What stands at the lock makes the fixed slot unusable, so the copy moves to -2 instead
        // of failing or blocking.
        EXPECT_EQ(c->Path(0), dir / "KZRLUTmpFile-2.dat");
        c.reset();
        EXPECT_TRUE(fs::exists(fs::symlink_status(lock))) << "not ours to remove";
    }
    // The victim still reading "precious" shows that no case wrote through the link.
    std::ifstream in(victim);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "precious");
}

TEST_F(InstanceFiles, WithoutAFolderThatTakesFilesThereAreNoNames) {
    CInstanceFiles none({"KZRLUTmpFile.dat", "KZRLRTmpFile.dat"});
    // An empty folder path and a missing folder both leave the slot at -1 and every Path empty.
    // Acquire does not create the missing folder.
    none.Acquire({});
    EXPECT_EQ(none.Slot(), -1);
    EXPECT_EQ(none.Path(0), fs::path()) << "no start-up directory: not the root";
    none.Acquire(dir / "missing");
    EXPECT_EQ(none.Slot(), -1);
    EXPECT_EQ(none.Path(1), fs::path());
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
