#include "app/qt_translation_supplement.h"

#include <array>

namespace zapis {
namespace {

constexpr std::array kTexts = {
    // The print dialog's options.
    QtTextTranslation{"QPrintSettingsOutput", "Pages", "", "Strany"},
    QtTextTranslation{"QPrintSettingsOutput",
                      "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
                      "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
                      "",
                      "Zadajte strany alebo rozsahy oddelené čiarkami. Rozsah sú dve čísla oddelené "
                      "spojovníkom. Napr. 3,5-7,9 vytlačí strany 3, 5, 6, 7 a 9."},
    QtTextTranslation{"QPrintSettingsOutput", "Page Set:", "", "Sada strán:"},
    QtTextTranslation{"QPrintSettingsOutput", "Double Sided Printing", "", "Obojstranná tlač"},
    QtTextTranslation{"QPrintSettingsOutput", "Off", "", "Vypnutá"},
    QtTextTranslation{"QPrintSettingsOutput", "Long side binding", "", "Väzba na dlhšej strane"},
    QtTextTranslation{"QPrintSettingsOutput", "Short side binding", "", "Väzba na kratšej strane"},
    QtTextTranslation{"QPrintDialog", "All Pages", "", "Všetky strany"},
    QtTextTranslation{"QPrintDialog", "Odd Pages", "", "Nepárne strany"},
    QtTextTranslation{"QPrintDialog", "Even Pages", "", "Párne strany"},

    // "Printer Properties" and the page setup.
    QtTextTranslation{"QPrintPropertiesDialog", "Printer Properties", "", "Vlastnosti tlačiarne"},
    QtTextTranslation{"QPrintPropertiesDialog", "Job Options", "", "Možnosti úlohy"},
    QtTextTranslation{"QPrintPropertiesWidget", "Advanced", "", "Rozšírené"},
    QtTextTranslation{"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", "",
                      "Niektoré možnosti si odporujú. Opravte ich."},
    QtTextTranslation{"QPageSetupWidget", "Page Layout", "", "Rozloženie strany"},
    QtTextTranslation{"QPageSetupWidget", "Pages per sheet:", "", "Strán na hárok:"},
    QtTextTranslation{"QPageSetupWidget", "Page order:", "", "Poradie strán:"},
    QtTextTranslation{"QPageSetupWidget", "Custom", "", "Vlastná"},
    QtTextTranslation{"QPrintDialog", "Left to Right, Top to Bottom", "", "Zľava doprava, zhora nadol"},
    QtTextTranslation{"QPrintDialog", "Left to Right, Bottom to Top", "", "Zľava doprava, zdola nahor"},
    QtTextTranslation{"QPrintDialog", "Right to Left, Bottom to Top", "", "Sprava doľava, zdola nahor"},
    QtTextTranslation{"QPrintDialog", "Right to Left, Top to Bottom", "", "Sprava doľava, zhora nadol"},
    QtTextTranslation{"QPrintDialog", "Bottom to Top, Left to Right", "", "Zdola nahor, zľava doprava"},
    QtTextTranslation{"QPrintDialog", "Bottom to Top, Right to Left", "", "Zdola nahor, sprava doľava"},
    QtTextTranslation{"QPrintDialog", "Top to Bottom, Left to Right", "", "Zhora nadol, zľava doprava"},
    QtTextTranslation{"QPrintDialog", "Top to Bottom, Right to Left", "", "Zhora nadol, sprava doľava"},

    // The job options of a CUPS printer.
    QtTextTranslation{"QCupsJobWidget", "Job", "", "Úloha"},
    QtTextTranslation{"QCupsJobWidget", "Job Control", "", "Riadenie úlohy"},
    QtTextTranslation{"QCupsJobWidget", "Scheduled printing:", "", "Plánovaná tlač:"},
    QtTextTranslation{"QCupsJobWidget", "Billing information:", "", "Údaje na vyúčtovanie:"},
    QtTextTranslation{"QCupsJobWidget", "Job priority:", "", "Priorita úlohy:"},
    QtTextTranslation{"QCupsJobWidget", "Banner Pages", "", "Oddeľovacie strany"},
    QtTextTranslation{"QCupsJobWidget", "Start:", "Banner page at start", "Na začiatku:"},
    QtTextTranslation{"QCupsJobWidget", "End:", "Banner page at end", "Na konci:"},
    QtTextTranslation{"QCupsJobWidget", "Print Immediately", "", "Tlačiť hneď"},
    QtTextTranslation{"QCupsJobWidget", "Hold Indefinitely", "", "Pozdržať na neurčito"},
    QtTextTranslation{"QCupsJobWidget", "Day (06:00 to 17:59)", "", "Cez deň (06:00 až 17:59)"},
    QtTextTranslation{"QCupsJobWidget", "Night (18:00 to 05:59)", "", "V noci (18:00 až 05:59)"},
    QtTextTranslation{"QCupsJobWidget", "Second Shift (16:00 to 23:59)", "", "Druhá zmena (16:00 až 23:59)"},
    QtTextTranslation{"QCupsJobWidget", "Third Shift (00:00 to 07:59)", "", "Tretia zmena (00:00 až 07:59)"},
    QtTextTranslation{"QCupsJobWidget", "Weekend (Saturday to Sunday)", "", "Cez víkend (sobota a nedeľa)"},
    QtTextTranslation{"QCupsJobWidget", "Specific Time", "", "V určený čas"},
    QtTextTranslation{"QCupsJobWidget", "None", "CUPS Banner page", "Žiadna"},
    QtTextTranslation{"QCupsJobWidget", "Standard", "CUPS Banner page", "Štandardná"},
    QtTextTranslation{"QCupsJobWidget", "Unclassified", "CUPS Banner page", "Neutajovaná"},
    QtTextTranslation{"QCupsJobWidget", "Confidential", "CUPS Banner page", "Dôverná"},
    QtTextTranslation{"QCupsJobWidget", "Classified", "CUPS Banner page", "Utajovaná"},
    QtTextTranslation{"QCupsJobWidget", "Secret", "CUPS Banner page", "Tajná"},
    QtTextTranslation{"QCupsJobWidget", "Top Secret", "CUPS Banner page", "Prísne tajná"},

    // The file dialog's kinds of entry.
    QtTextTranslation{"QAbstractFileIconProvider", "Folder", "All other platforms", "Priečinok"},
    QtTextTranslation{"QAbstractFileIconProvider", "Drive", "", "Jednotka"},
};

bool Same(const char* wanted, const char* given) {
    return qstrcmp(wanted, given ? given : "") == 0;
}

} // namespace

std::span<const QtTextTranslation> QtSlovakSupplementTexts() {
    return kTexts;
}

QString QtSlovakSupplement::translate(const char* context, const char* sourceText, const char* disambiguation,
                                      int) const {
    for (const QtTextTranslation& text : kTexts) {
        if (Same(text.context, context) && Same(text.source, sourceText) &&
            Same(text.disambiguation, disambiguation)) {
            return QString::fromUtf8(text.slovak);
        }
    }
    return {};
}

bool QtSlovakSupplement::isEmpty() const {
    return false;
}

} // namespace zapis
