#pragma once
// What the frame needs of an explorer pane's contents (the texts and archive
// directory trees); the pane widget put into the dock implements it.

namespace zapis {

enum FileViewMode { fvmTexts = 0, fvmArchive = 1 };

class FilePaneContents {
  public:
    virtual ~FilePaneContents() = default;
    virtual FileViewMode Mode() const = 0;
    virtual bool ShowsPdf() const = 0; // the archive lists PDF files
    virtual void SetShowPdf(bool showPdf) = 0;
    // Fills the tree again in its mode over its directory setting.
    virtual void FillTree() = 0;
};

} // namespace zapis
