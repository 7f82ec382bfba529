#pragma once
// Slovak for the texts of Qt's print, page setup and file dialogs that Qt's
// own Slovak translation leaves in English.

#include <QTranslator>

#include <span>

namespace zapis {

// One of Qt's texts as Qt asks for it (context, source text, disambiguation;
// the last empty where Qt gives none) and its Slovak.
struct QtTextTranslation {
    const char* context;
    const char* source;
    const char* disambiguation;
    const char* slovak;
};

std::span<const QtTextTranslation> QtSlovakSupplementTexts();

// Answers only the texts above. Installed before Qt's translation, it is asked
// after it, so Qt's own Slovak stays wherever Qt has one.
class QtSlovakSupplement final : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override;
};

} // namespace zapis
