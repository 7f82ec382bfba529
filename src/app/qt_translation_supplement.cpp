/*
 * Supplies Slovak for Qt texts that Qt's own Slovak translation lacks, mostly in the print,
 * page-setup and file dialogs. A fixed table maps each context, source text and disambiguation to
 * its Slovak text. QtSlovakSupplement::translate searches that table for an exact match of all
 * three. It returns the match's Slovak, or an empty string that lets Qt fall back to another
 * translator or to the English source. The translator loads no file, so isEmpty is overridden to
 * report that it has content. The same table is handed out read-only by QtSlovakSupplementTexts.
 */
#include "app/qt_translation_supplement.h"

#include <array>

namespace zapis {
namespace {

// Each entry is a context, a source text, a disambiguation and the Slovak, in that order. The
// element type and count are deduced, so adding an entry means adding one line. The first three
// must equal, byte for byte, what Qt passes to translate, punctuation, colons and ampersands
// included; otherwise the text silently stays English. An empty disambiguation matches a call that
// gives none, while "Start:" and "End:" match only when Qt passes their own disambiguation.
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

    // The page sizes of the print dialogs. Envelopes, postcards and fan-fold
    // paper have Slovak names; the names of paper formats (A4, Letter, Legal,
    // Tabloid, JIS B5, Architect A, ...) stay as they are, and inch sizes take
    // the decimal comma.
    QtTextTranslation{"QPageSize", "Envelope C0", "", "Obálka C0"},
    QtTextTranslation{"QPageSize", "Envelope C1", "", "Obálka C1"},
    QtTextTranslation{"QPageSize", "Envelope C2", "", "Obálka C2"},
    QtTextTranslation{"QPageSize", "Envelope C3", "", "Obálka C3"},
    QtTextTranslation{"QPageSize", "Envelope C4", "", "Obálka C4"},
    QtTextTranslation{"QPageSize", "Envelope C5", "", "Obálka C5"},
    QtTextTranslation{"QPageSize", "Envelope C6", "", "Obálka C6"},
    QtTextTranslation{"QPageSize", "Envelope C65", "", "Obálka C65"},
    QtTextTranslation{"QPageSize", "Envelope C7", "", "Obálka C7"},
    QtTextTranslation{"QPageSize", "Envelope B4", "", "Obálka B4"},
    QtTextTranslation{"QPageSize", "Envelope B5", "", "Obálka B5"},
    QtTextTranslation{"QPageSize", "Envelope B6", "", "Obálka B6"},
    QtTextTranslation{"QPageSize", "Envelope DL", "", "Obálka DL"},
    QtTextTranslation{"QPageSize", "Envelope US 9", "", "Obálka US 9"},
    QtTextTranslation{"QPageSize", "Envelope US 10", "", "Obálka US 10"},
    QtTextTranslation{"QPageSize", "Envelope US 11", "", "Obálka US 11"},
    QtTextTranslation{"QPageSize", "Envelope US 12", "", "Obálka US 12"},
    QtTextTranslation{"QPageSize", "Envelope US 14", "", "Obálka US 14"},
    QtTextTranslation{"QPageSize", "Envelope Monarch", "", "Obálka Monarch"},
    QtTextTranslation{"QPageSize", "Envelope Personal", "", "Obálka Personal"},
    QtTextTranslation{"QPageSize", "Envelope Invite", "", "Obálka Invite"},
    QtTextTranslation{"QPageSize", "Envelope Chou 3", "", "Obálka Chou 3"},
    QtTextTranslation{"QPageSize", "Envelope Chou 4", "", "Obálka Chou 4"},
    QtTextTranslation{"QPageSize", "Envelope Kaku 2", "", "Obálka Kaku 2"},
    QtTextTranslation{"QPageSize", "Envelope Kaku 3", "", "Obálka Kaku 3"},
    QtTextTranslation{"QPageSize", "Envelope You 4", "", "Obálka You 4"},
    QtTextTranslation{"QPageSize", "Envelope PRC 1", "", "Obálka PRC 1"},
    QtTextTranslation{"QPageSize", "Envelope PRC 2", "", "Obálka PRC 2"},
    QtTextTranslation{"QPageSize", "Envelope PRC 3", "", "Obálka PRC 3"},
    QtTextTranslation{"QPageSize", "Envelope PRC 4", "", "Obálka PRC 4"},
    QtTextTranslation{"QPageSize", "Envelope PRC 5", "", "Obálka PRC 5"},
    QtTextTranslation{"QPageSize", "Envelope PRC 6", "", "Obálka PRC 6"},
    QtTextTranslation{"QPageSize", "Envelope PRC 7", "", "Obálka PRC 7"},
    QtTextTranslation{"QPageSize", "Envelope PRC 8", "", "Obálka PRC 8"},
    QtTextTranslation{"QPageSize", "Envelope PRC 9", "", "Obálka PRC 9"},
    QtTextTranslation{"QPageSize", "Envelope PRC 10", "", "Obálka PRC 10"},
    QtTextTranslation{"QPageSize", "Envelope Italian", "", "Talianska obálka"},
    QtTextTranslation{"QPageSize", "Postcard", "", "Pohľadnica"},
    QtTextTranslation{"QPageSize", "Double Postcard", "", "Dvojitá pohľadnica"},
    QtTextTranslation{"QPageSize", "Fan-fold US (14.875 x 11 in)", "", "Americký skladaný (14,875 x 11 in)"},
    QtTextTranslation{"QPageSize", "Fan-fold German (8.5 x 12 in)", "", "Nemecký skladaný (8,5 x 12 in)"},
    QtTextTranslation{"QPageSize", "Fan-fold German Legal (8.5 x 13 in)", "",
                      "Nemecký skladaný Legal (8,5 x 13 in)"},
    QtTextTranslation{"QPageSize", "Executive (7.5 x 10 in)", "", "Executive (7,5 x 10 in)"},
    QtTextTranslation{"QPageSize", "Executive (7.25 x 10.5 in)", "", "Executive (7,25 x 10,5 in)"},
    QtTextTranslation{"QPageSize", "Folio (8.27 x 13 in)", "", "Folio (8,27 x 13 in)"},
    QtTextTranslation{"QPageSize", "Custom", "", "Vlastná"},
    QtTextTranslation{"QPageSize", "Custom (%1mm x %2mm)", "", "Vlastná (%1mm x %2mm)"},
    QtTextTranslation{"QPageSize", "Custom (%1pt x %2pt)", "", "Vlastná (%1pt x %2pt)"},
    QtTextTranslation{"QPageSize", "Custom (%1in x %2in)", "", "Vlastná (%1in x %2in)"},
    QtTextTranslation{"QPageSize", "Custom (%1pc x %2pc)", "", "Vlastná (%1pc x %2pc)"},
    QtTextTranslation{"QPageSize", "Custom (%1DD x %2DD)", "", "Vlastná (%1DD x %2DD)"},
    QtTextTranslation{"QPageSize", "Custom (%1CC x %2CC)", "", "Vlastná (%1CC x %2CC)"},

    // The file dialog's kinds of entry.
    QtTextTranslation{"QAbstractFileIconProvider", "Folder", "All other platforms", "Priečinok"},
    QtTextTranslation{"QAbstractFileIconProvider", "Drive", "", "Jednotka"},
};

// Compares one table string with what Qt passed, reading a null argument as the empty string,
// because Qt passes null when a text has no disambiguation. So translate("QPageSize", "Custom",
// nullptr) matches the entry whose disambiguation is "" and gives "Vlastná".
bool Same(const char* wanted, const char* given) {
    return qstrcmp(wanted, given ? given : "") == 0;
}

} // namespace

// Hands out the very table that translate searches, in its order, as a read-only view over static
// storage. It therefore stays valid for the program's life and lists exactly the texts the
// supplement can answer.
std::span<const QtTextTranslation> QtSlovakSupplementTexts() {
    return kTexts;
}

// The plural count is unused because every entry has a single form. All three strings are
// compared, so the same source under two contexts is told apart by its context: "Custom" has one
// entry in QPageSetupWidget and another in QPageSize.
QString QtSlovakSupplement::translate(const char* context, const char* sourceText, const char* disambiguation,
                                      int) const {
    // A linear scan over the whole table on every lookup; the first matching entry wins, so an
    // earlier duplicate of a triple would hide a later one.
    for (const QtTextTranslation& text : kTexts) {
        if (Same(text.context, context) && Same(text.source, sourceText) &&
            Same(text.disambiguation, disambiguation)) {
            // The table keeps the Slovak as a narrow string literal. Reading it as UTF-8 keeps its
            // diacritics, as in "Obojstranná tlač", as long as the literal's bytes are UTF-8.
            return QString::fromUtf8(text.slovak);
        }
    }
    // An empty string means not found, and Qt then tries the next installed translator or shows
    // the source text. Installed before Qt's Slovak translation, the supplement is asked after it,
    // so it only answers texts that the other translation gives nothing for.
    return {};
}

// QTranslator's own isEmpty answers true for a translator with no loaded file. This one carries
// its texts in code, so it reports that it holds some.
bool QtSlovakSupplement::isEmpty() const {
    return false;
}

} // namespace zapis
