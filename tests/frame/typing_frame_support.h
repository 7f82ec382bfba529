#pragma once
// The program's main frame with its typing view and document, the view
// initialised, and helpers for the category and display tests.

#include "support/etalon_files.h"
#include "support/program_frame.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>

#include <string>

namespace zapis::testing {

// Presses a key for each character, carrying it as text (no release).
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// The frame with a new document open and the view initialised.
struct TypingFrame : ProgramFrame<> {
    TypingFrame() {
        if (Load()) {
            frame->resize(900, 600);
            doc->OpenDocumentFile(QString());
            view->OnInitialUpdate();
        }
    }
    void LoadEtalon() { LoadEtalonBytes(session, files.path(), "Prvy riadok\r\ndruhy riadok"); }
    void Go(int category) { frame->ActivateCategory(RibbonCategory(category)); }
    std::string Text() const { return view->TextBytes(); }
    bool Shown(QDockWidget* pane) const { return !pane->isHidden(); }
};

} // namespace zapis::testing
