/*
 * Builds catalogue documents for the tests and moves them to and from bytes through an in-memory
 * archive. AddTape and AddContent append one value to every column of a tape or content record.
 * They must fill every column in step, because a record is the same index across the document's
 * parallel arrays, and they return that index. SaveBytes and LoadBytes go through the document's
 * own Serialize, so a round trip exercises the real format. StatusKb reads a memory figure of the
 * running process.
 */
#pragma once
// Small helpers for the catalogue tests: code page 932 literals, saving and loading through
// memory, and a catalogue built record by record.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CString.h"

// A figure of this process's /proc/self/status in KiB ("VmRSS:", "VmHWM:"); -1 when missing.
inline long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

// A code page 932 string from UTF-8 source text.
inline CString J(const char* utf8) { return CString::FromUtf8(utf8); }

inline std::string SaveBytes(CCorvaneDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // Close flushes the archive's buffer into the memory file; reading Data before it could miss
    // bytes still held in the archive.
    ar.Close();
    return file.Data();
}

// Loads bytes into doc; false when the reader refused them.
inline bool LoadBytes(CCorvaneDoc& doc, const std::string& bytes) {
    CMemFile file(bytes);
    try {
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
        return true;
    } catch (const CException&) {
        return false;
    }
}

// Only manageNo has no default. The other fields describe a plain tape: 120 recorded minutes, none
// used, no contents, dated 2024/01/01.
struct TapeSpec {
    const char* manageNo;
    const char* title = "";
    const char* recMode = "標準";
    int recTime = 120;
    int useTime = 0;
    const char* genre = "";
    const char* rating = "";
    const char* date = "2024/01/01";
    int contentsCount = 0;
};

inline int AddTape(CCorvaneDoc& doc, const TapeSpec& t) {
    doc.arTapeManageNo.Add(J(t.manageNo));
    doc.arTapeTitle.Add(J(t.title));
    doc.arTapeRating.Add(J(t.rating));
    doc.arTapeGenre.Add(J(t.genre));
    doc.arTapeDate.Add(J(t.date));
    doc.arTapeUseTime.Add(t.useTime);
    doc.arTapeRecTime.Add(t.recTime);
    doc.arTapeRemarks.Add(CString());
    doc.arTapeRecMode.Add(J(t.recMode));
    doc.arTapeKind.Add(CString());
    doc.arTapeGrade.Add(CString());
    doc.arTapeMaker.Add(CString());
    doc.arTapeProduct.Add(CString());
    doc.arTapeLabelFile.Add(CString());
    doc.arTapeContentsCount.Add(t.contentsCount);
    doc.arTapeReserve1.Add(CString());
    doc.arTapeReserve2.Add(CString());
    doc.arTapeReserve3.Add(CString());
    // The new tape is the last record, so its index is the count minus one; AddContent below works
    // the same way.
    return doc.GetTapeCount() - 1;
}

struct ContentSpec {
    const char* manageNo;
    const char* name = "";
    int time = 0;
    const char* recMode = "標準";
    const char* memo = "";
    const char* date = "2024/01/01";
    const char* watch = "指定なし";
    const char* capture = "指定なし";
    const char* genre = "";
    const char* rating = "";
};

inline int AddContent(CCorvaneDoc& doc, const ContentSpec& c) {
    doc.arContentsManageNo.Add(J(c.manageNo));
    doc.arContentsName.Add(J(c.name));
    doc.arContentsRating.Add(J(c.rating));
    doc.arContentsGenre.Add(J(c.genre));
    doc.arContentsMemo.Add(J(c.memo));
    doc.arContentsTime.Add(c.time);
    doc.arContentsDate.Add(J(c.date));
    doc.arContentsRemarks.Add(CString());
    doc.arContentsRecMode.Add(J(c.recMode));
    doc.arContentsRecMode2.Add(CString());
    doc.arContentsSource.Add(CString());
    doc.arContentsAudio.Add(CString());
    doc.arContentsWatch.Add(J(c.watch));
    doc.arContentsCapture.Add(J(c.capture));
    doc.arContentsCaptureFile.Add(CString());
    doc.arContentsReserve1.Add(CString());
    doc.arContentsReserve2.Add(CString());
    doc.arContentsReserve3.Add(CString());
    return doc.GetContentsCount() - 1;
}
