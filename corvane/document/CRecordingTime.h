#pragma once
// Recording modes and the minutes arithmetic between them. Every length is kept in minutes of the
// mode it belongs to; each conversion below has its own order of integer operations (divide first
// or multiply first, per content), and the results differ by a few minutes where the orders
// differ, so the orders must not be "simplified".

#include <vector>

#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CString.h"

class CRecordingTime {
public:
    static constexpr int kTapeModes = 6;      // 標準, 3倍, 5倍 and the three mixed modes
    static constexpr int kContentsModes = 3;  // 標準, 3倍, 5倍

    // The stored texts, code page 932.
    static const CString& TapeModeText(int index);
    static const CString& ContentsModeText(int index);

    // Index of the first table entry equal byte for byte; a tape text that matches none counts
    // as 0, a content text that matches none gives -1.
    static int TapeModeIndex(const CString& text);
    static int ContentsModeIndex(const CString& text);

    // The speed a tape mode counts as: 0 standard, 1 3x, 2 5x (mixed modes count as their main).
    static int MainMode(int tapeMode) { return tapeMode % 3; }

    // Recomputes and stores arTapeUseTime of the tape from its contents, each content converted
    // to the tape's mode separately (multiply first). A content whose mode text is unknown counts
    // in the mode of the tape's previous content with a known text. Returns the new value; tape
    // -1 (no tape selected) changes nothing.
    static int RecalcUseTime(CCorvaneDoc& doc, int tape);
    // The minutes of each content of the tape, ascending, converted to the tape's mode as
    // RecalcUseTime counts them (the usage bar draws them); empty for tape -1.
    static std::vector<int> ContentsTimesInTapeMode(const CCorvaneDoc& doc, int tape);

    // The minutes the tape can still record in standard, 3x and 5x mode ("%d" each, divide
    // first); three empty texts for tape -1 (no tape selected).
    struct RecordableTime {
        CString strRecTimeStd;
        CString strRecTime3x;
        CString strRecTime5x;
    };
    static RecordableTime UpdateRecordableTime(const CCorvaneDoc& doc, int tape);

    // Minutes in standard mode for a tape mode index 0 to 5; 0 for any other index.
    static int ToStandardTime(int minutes, int mode);

    // The content dialog's limit: (remaining + own standard minutes) times the factor of the
    // content mode now chosen (0 to 2). The entered minutes drop to the maximum when above it;
    // the spin range is 0 to nMaxTime.
    struct MaxTime {
        int nMaxTime;
        int nTime;
    };
    static MaxTime UpdateMaxTime(int tapeRemainStd, int ownTimeStd, int chosenMode, int nTime);

    // The tape dialog's used minutes converted from the mode the tape had (startMode) to the mode
    // now chosen (divide first); the total rises to it when below. The spin range is
    // nUseTimeConverted to 3000.
    struct ConvertedUseTime {
        int nUseTimeConverted;
        int nRecTime;
    };
    static ConvertedUseTime ConvertUseTime(int useTime, int startMode, int chosenMode, int nRecTime);
};
