#pragma once
// Applying a label sheet template to the label document: the sheet, the labels of both kinds,
// margins, ruled lines, vertical-writing and print switches, and on request the template's
// default text areas. The texts and their attributes stay; their rectangles, labels and
// direction follow the new sheet.

#include "platform/base/CString.h"
#include "shared/CLabelSheetTemplate.h"
#include "tessaly/document/CTessalyDoc.h"

// Reads a whole template file. False when it cannot be opened or the template reader refuses it
// (short, damaged, or ruled lines whose start and end arrays differ in length: the label file
// refuses those, so a document made from them could be saved but not opened again).
bool ReadTemplateFile(const CString& strPath, CLabelSheetTemplate& tpl);

// Whether the template brings default text areas of either kind, which the user is asked about.
bool HasTemplateTextRects(const CLabelSheetTemplate& tpl);

// Applies the template; bUseTextRects is the user's answer. strFileName is the chosen file's
// name without its folder: minus its last four bytes (".kzt") it becomes the template name.
void ApplyTemplate(CTessalyDoc& doc, const CLabelSheetTemplate& tpl, bool bUseTextRects, const CString& strFileName);
