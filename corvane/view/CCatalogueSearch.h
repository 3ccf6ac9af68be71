#pragma once
// The catalogue search: each condition hits tapes (and, for conditions on contents, contents),
// the conditions are combined by AND or OR, repeats are dropped keeping the last occurrence, and
// the tape list then shows the found tapes first. Results are document indexes.
//
// Hits are collected in scan order exactly as a literal walk would collect them; lookups that a
// walk would repeat per hit (a content's tape, "already found", the intersection) go through
// indexes and flags instead, so a search stays linear in the catalogue's size.

#include <vector>

#include "corvane/document/CCorvaneDoc.h"
#include "corvane/document/CManageNoIndex.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"

// What the search dialog hands over after OK.
struct CSearchConditions {
    CString strKeyword1, strKeyword2, strKeyword3;
    int nKeyField1 = 0, nKeyField2 = 0, nKeyField3 = 0;  // 0 管理No., 1 タイトル, 2 コンテンツ名, 3 内容
    int nAndOr = 0;                                      // 0 AND, 1 OR
    int nRatingTarget = 0, nGenreTarget = 0, nModeTarget = 0, nStateTarget = 0;  // 0 tape, 1 content
    CString strRating, strGenre, strRecMode, strState;   // "指定なし" or empty: not set
    int nTimeTarget = 0;   // 0 used, 1 remaining, 2 total, 3 content minutes
    int nMinutes = 0;
    int nTimeCompare = 0;  // 0 not set, 1 >, 2 >=, 3 ==, 4 <=, 5 <
    int nDateTarget = 0;   // 0 tape date, 1 content date
    int nYear = 0, nMonth = 0, nDay = 0;  // the calendar day picked
    int nDateRelation = 0;  // 0 not set, 1 after, 2 on or after, 3 on, 4 on or before, 5 before
};

class CCatalogueSearch {
public:
    // The text columns a keyword condition can test.
    enum Kind {
        kTapeManageNo, kTapeTitle, kContentsName, kContentsMemo, kTapeRating, kContentsRating,
        kTapeGenre, kContentsGenre, kTapeRecMode, kContentsRecMode, kContentsWatch, kContentsCapture,
        kKinds
    };

    // The document must not change while the engine lives.
    explicit CCatalogueSearch(const CCorvaneDoc& doc);

    // Runs every set condition and leaves the results in arFindTape and arFindContents.
    void Run(const CSearchConditions& c);

    // One condition each: hit tapes go to arFindTapeWork, hit contents to arFindContents.
    void SearchKeyword(int kind, const CString& text);
    void SearchTime(int target, int minutes, int compare);
    void SearchDate(int target, int year, int month, int day, int relation);

    CIntArray arFindTape;
    CIntArray arFindTapeWork;
    CIntArray arFindContents;

private:
    void SearchWords(int kind, const std::vector<CString>& words);
    void AddTapeHit(int tape);
    // A condition on contents appends its hits to arFindContents as its walk finds them, then
    // hands where they start to AddTapesOfContents: each hit also hits every tape with its link,
    // in the order of the hits, unless that tape is already in the work set. The walk reads
    // nothing that this changes, so adding the tapes after it gives the same work set.
    std::size_t StartContentsHits();
    void AddTapesOfContents(std::size_t from);
    void EmptyWork();
    void IntersectWithWork();
    void DropContentsOfLostTapes();

    const CCorvaneDoc& doc_;
    CManageNoIndex tapesByNo_;
    std::vector<char> inWork_;       // per tape: present in arFindTapeWork
    std::vector<int> contentsTape_;  // per element of arFindContents: the first tape with its link
    static constexpr int kNotLookedUp = -2;
    std::vector<int> contentsFirstTape_;  // per content: its first tape, -1 none, or kNotLookedUp
};

// Drops every element that occurs again later, so that of each value the last occurrence stays
// and the others keep their order.
void RemoveRepeatsKeepingLast(CIntArray& values);
