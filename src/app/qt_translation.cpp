#include "app/qt_translation.h"

#include "app/qt_translation_supplement.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zapis {
namespace {

// Qt 6 asks for the standard buttons' texts ("Cancel", "&Yes") under the
// context "QPlatformTheme"; the Slovak translation still holds them under
// their Qt 5 context "QDialogButtonBox".
class QtSlovakTranslator final : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0) {
            text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        }
        return text;
    }
};

} // namespace

QTranslator* InstallQtTranslation(QCoreApplication& application) {
    // The translator installed last is asked first: the supplement goes in
    // before Qt's translation so that it only fills Qt's gaps.
    QCoreApplication::installTranslator(new QtSlovakSupplement(&application));
    auto* translator = new QtSlovakTranslator(&application);
    if (!translator->load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void UseSlovakLocale() {
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

} // namespace zapis
