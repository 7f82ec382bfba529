// A document file of arbitrary bytes: read as the document reads it, turned
// into the editor's text and back, which must give the same bytes, also
// through the editor's text document; and the typed-text header of an opened
// text checked as the view checks it.
#include "document/document_files.h"
#include "document/editor_text.h"
#include "evaluation/typed_text_header.h"
#include "fuzz_support.h"

#include <QTextDocument>

using zapis::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zapis::fuzz::Application();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    const zapis::DocumentReadStatus status =
        zapis::ReadDocumentBytes(zapis::fuzz::ScratchFile(QStringLiteral("document.txt"), input), bytes);
    if (size > static_cast<std::size_t>(zapis::kEditorTextLimit)) {
        Check(status == zapis::DocumentReadStatus::tooLong && bytes.empty());
        return 0;
    }
    Check(status == zapis::DocumentReadStatus::ok && bytes == input);

    const QString editorText = zapis::EditorTextFromBytes(bytes);
    Check(zapis::EditorBytesFromText(editorText) == bytes);
    Check(zapis::EditorLength(editorText) == static_cast<int>(bytes.size()));

    QTextDocument document;
    document.setPlainText(editorText);
    Check(zapis::EditorBytes(document) == bytes);
    Check(zapis::EditorLength(document) == static_cast<int>(bytes.size()));

    for (const bool typedInto : {false, true}) {
        zapis::OpenedTextTiming timing;
        zapis::CheckOpenedTextHeader(bytes, typedInto, timing);
    }
    return 0;
}
