#pragma once
// The template editor's one document: the label sheet template being designed. Its file is
// exactly the template's own stream.

#include "platform/ui/core/CDocument.h"
#include "shared/CLabelSheetTemplate.h"

// TODO: the editing state (selections, tool mode, click-add sizes) and the undo and redo come
// with the template editor's panes; until then the document holds the template and its file.
class CMiravelDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override;
    // A new, empty A4 template with margins of 1 mm and every option off.
    void DeleteContents() override;

    CLabelSheetTemplate labelTemplate;
};
