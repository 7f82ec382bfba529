/*
 * Holds the string table of command texts and splits each entry at its first line break into a
 * status description and a tooltip title. DescribeCommand combines both with a label to dress a
 * QAction. The tooltip falls back to the label when an entry has no title, and is left empty when
 * nothing at all is known.
 */
#include "frame/command_texts.h"

#include <QAction>

#include <algorithm>
#include <iterator>

#include "frame/command_icons.h"

namespace zapis {

namespace {

// One table row: a command id and its UTF-8 text, with the description first, then optionally a
// line break and the tooltip title.
struct CommandText {
    int id;
    const char* text;
};

// clang-format off
constexpr CommandText kTexts[] = {
    {57600, "Vytvorí nový dokument\nNový"},
    {57601, "Otvorí existujúci dokument zo súboru\nOtvoriť"},
    {57607, "Vytlačí dokument\nTlač"},
    {57608, "Vytlačí dokument podľa aktuálneho nastavenia\nRýchla tlač"},
    {57609, "Náhľad pred tlačou\nNáhľad"},
    {57664, "Zobrazenie informácie o programe\nO programe"},
    {57665, "Ukončenie programu\nKoniec"},
    {57667, "Manuál\nManuál"},
    {32873, "Otvoriť vzorový text\nOtvoriť etalón"},
    {32875, "Zatvoriť vzorový text\nZatvoriť etalón"},
    {32781, "Zobraziť adresár vzorových súborov\nAdresár etalónov"},
    {32889, "Otoriť profil študenta\nOtvoriť profil"},
    {32893, "Založiť profil nového študenta\nNový profil"},
    {32894, "Uložiť zmeny prostredia do profilu študenta\nUložiť profil"},
    {32891, "Zatvoriť profil študenta\nZatvoriť profil"},
    {32772, "Otvoriť dialóg na nastavenie adresárov a parametrov klasifikácie\nDialóg možností"},
    {57637, "Vloženie obsahu pamäte\nVložiť"},
    {57635, "Vymazanie vyznačenej oblasti textu a uloženie do pamäte\nVybrať"},
    {57634, "Kopírovanie vyznačenej oblasti textu do pamäte\nKopírovať"},
    {57643, "Vrátenie poslednej akcie\nSpäť"},
    {32811, "Zmeniť typ písma pre celý editor\n Zmeniť typ písma"},
    {32812, "Zmeniť veľkosť písma pre celý editor\n Zmeniť veľkosť písma"},
    {57636, "Nájdenie textu\nNájsť"},
    {57641, "Nahradenie textu iným textom\nNahradiť"},
    {57642, "Vyznačiť celý dokument\nOznačiť všetko"},
    {33014, "Prejsť na riadok"},
    {32801, "Automatické vyhodnotenie za stanovený časový interval\nPísanie v určenom čase"},
    {32821, "Časový interval na vyhodnotenie\nČasový interval"},
    {32819, "Zobrazovať časový postup\nZobrazovať čas"},
    {32800, "Zobrazenie časového priebehu\nZobrazenie času"},
    {32825, "Synchronizácia predlohy s písaným textom\nSynchronizácia predlohy"},
    {32787, "Zobraziť text vzorového súboru\nZobraziť predlohu"},
    {32775, "Vyhodnotiť napísaný text\n3xENTER"},
    {32802, "Okná nápovede práce s textom"},
    {32842, "Uložiť vyhodnotený text\nUložiť vyhodnotenie"},
    {32846, "Pridať digitálny podpis vyhodnoteného textu\nDigitálny podpis"},
    {32837, "Dĺžka riadku podľa fontu a šírky okna\nDĺžka riadku"},
    {32839, " Dĺžka riadku podľa počtu znakov\nDĺžka riadku"},
    {32840, "Počet znakov v riadku\nDĺžka riadku"},
    {32831, "Otvoriť súbor z archívu\nOtvoriť vyhodnotenie"},
    {32832, "Zatvoriť súbor z archívu\nZatvoriť vyhodnotenie"},
    {59393, "Zobrazenie alebo skrytie stavového riadku\nStavový riadok"},
    {32823, "Zobrazenie alebo ukrytie hlavičky písaného textu\nHlavička písaného textu"},
};
// clang-format on

const char* FindText(int id) {
    // A linear search over the table; the first row with the id wins, and an id without a row
    // gives null.
    const auto* found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                     [id](const CommandText& entry) { return entry.id == id; });
    return found == std::end(kTexts) ? nullptr : found->text;
}

} // namespace

QString CommandDescription(int id) {
    const char* text = FindText(id);
    // section takes everything before the first line break, or the whole text when there is none,
    // so an entry like 33014's "Prejsť na riadok" is all description.
    return text ? QString::fromUtf8(text).section(QLatin1Char('\n'), 0, 0) : QString();
}

QString CommandTooltip(int id) {
    const char* text = FindText(id);
    if (!text) {
        return QString();
    }
    const QString all = QString::fromUtf8(text);
    const auto lineBreak = all.indexOf(QLatin1Char('\n'));
    // This is everything after the first break, including any leading blank; without a break the
    // tooltip is empty, not the description.
    return lineBreak < 0 ? QString() : all.mid(lineBreak + 1);
}

void DescribeCommand(QAction* action, int id, const QString& label) {
    action->setText(label);
    action->setIconText(label);
    action->setIcon(CommandIcon(id));
    const QString description = CommandDescription(id);
    // Trimmed because some titles begin with a blank. When the table has no title, the label minus
    // its '&' mnemonic markers stands in, so "&Uložiť" gives "Uložiť".
    QString tip = CommandTooltip(id).trimmed();
    if (tip.isEmpty()) {
        tip = QString(label).remove(QLatin1Char('&')).trimmed();
    }
    action->setProperty("description", description);
    if (tip.isEmpty() && description.isEmpty()) {
        action->setToolTip(QString()); // no tooltip box at all
        return;
    }
    // Both parts are HTML-escaped because the tooltip is rich text. For 33014 with the label
    // "Prejsť na riadok", the tip comes from the label and equals the description, so the tooltip
    // is just "<b>Prejsť na riadok</b>"; otherwise the description follows on a second line.
    action->setToolTip(
        description.isEmpty() || description == tip
            ? QStringLiteral("<b>%1</b>").arg(tip.toHtmlEscaped())
            : QStringLiteral("<b>%1</b><br>%2").arg(tip.toHtmlEscaped(), description.toHtmlEscaped()));
}

} // namespace zapis
