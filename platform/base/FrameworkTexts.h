#pragma once
// The framework's own texts about a document file and a printer: Japanese whatever the locale.
// Its message boxes show them, and so does a print verb of the command line that has no window
// to show them in.

#include "platform/base/CString.h"

namespace framework_texts {
inline constexpr char kCannotOpenFile[] = "%1 を開けません。";
inline constexpr char kCannotReadFile[] = "%1 を読み込めません。ファイルが壊れているか、形式が違います。";
inline constexpr char kNoSuchPrinter[] = "プリンタ %1 が見つかりません。";
inline constexpr char kNoDefaultPrinter[] =
    "既定のプリンタがありません。プリンタを追加し、既定のプリンタに設定してください。";
inline constexpr char kNotSpooled[] = "%1 をプリンタ %2 に送れませんでした。";
// A program that draws its pages only in a window, started to print where no display opens.
inline constexpr char kPrintNeedsDisplay[] = "ディスプレイを開けないため、%1 を印刷できません。";
}  // namespace framework_texts

// utf8Text with "%1" and "%2" replaced by a1 and a2.
CString FormatText(const char* utf8Text, const CString& a1, const CString& a2 = {});
