#pragma once
// The template editor's one document.

#include "platform/ui/core/CDocument.h"

// TODO: the template data, its file and the undo and redo come with the template document; until
// then the document carries only what the framework calls, and its file holds nothing.
class CMiravelDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override { CDocument::Serialize(ar); }
};
