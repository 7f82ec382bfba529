#pragma once
// Every command of the program by its number. Ribbon elements, menus,
// shortcuts and the command router all address commands by these ids.

namespace zapis::cmd {

enum Command : int {
    // Explorer panes' context menu
    PaneOpen = 154,

    // The program's own commands
    HelpHands = 32762,        // "Poloha rúk"
    HelpCursor = 32764,       // "Posun kurzora"
    HelpSelection = 32765,    // "Označenie textu"
    LineFormat = 32767,       // line format dialog (launch button of "Výsledok")
    HelpDeleting = 32768,     // "Mazanie textu"
    HelpClipboard = 32770,    // "Operácia so schránkou"
    HelpCopyMove = 32771,     // "Kopírovanie a presúvanie"
    Options = 32772,          // "Možnosti"
    HelpFindReplace = 32773,  // "Hľadanie a nahradzovanie"
    Evaluate = 32775,         // "Vyhodnotiť"
    ShowEtalonDir = 32781,    // texts pane toggle, also the pane's id
    Save = 32786,             // "Uložiť"
    ShowEtalonText = 32787,   // etalon pane toggle, also the pane's id
    SaveAs = 32789,           // "Uložiť ako"
    FontBold = 32790,
    ShowArchiveDir = 32791,   // archive pane toggle, also the pane's id
    ProgressBar = 32800,
    TimedWriting = 32801,     // "Písanie v trvaní"
    HelpMenu = 32802,         // "Menu" of "Nápoveď"
    PaneCloseEtalon = 32806,  // "Zavrieť" in the texts pane
    FontFace = 32811,
    FontSize = 32812,
    ShowProgress = 32819,     // "Zobraziť postup"
    TimeInterval = 32821,     // "1 min" ... "10 min"
    ShowHeader = 32823,       // "Hlavička písaného textu"
    EtalonSync = 32825,       // "Označenie riadku"
    OpenArchive = 32831,      // "Otvoriť" in "Archív"
    CloseArchive = 32832,     // "Zatvoriť" in "Archív"
    LineLengthByWindow = 32837,
    LineLengthByChars = 32839,
    LineLengthChars = 32840,  // edit box with spin, 40 to 300
    SaveArchive = 32842,      // "Uložiť" in "Výsledok"
    PaneRefresh = 32844,      // "Obnoviť"
    Signature = 32846,        // "Digitálny podpis"
    FileType = 32855,         // "Typ súborov"
    OpenEtalon = 32873,
    CloseEtalon = 32875,
    EvaluationSwitch = 32884,
    ShowUntyped = 32885,      // "Nedopísaný text"
    ProfileOpen = 32889,
    ProfileClose = 32891,
    FontItalic = 32892,
    ProfileNew = 32893,
    ProfileSave = 32894,
    LookStandard = 32985,     // "Štandard"
    LookBlue = 32986,         // "Modrá"
    LookBlack = 32987,        // "Čierna"
    LookAqua = 32988,         // "Akvamarínová"
    LookSilver = 32989,       // "Strieborná"
    GoTo = 33014,             // "Prejsť..."
    RightToLeft = 33072,      // "Panel sprava doľava"

    // Standard commands
    FileNew = 57600,
    FileOpen = 57601,
    FileSaveDocument = 57603, // Ctrl+S, the document's own save
    PrintSetup = 57606,       // "Vzhľad stránky..."
    FilePrint = 57607,
    FilePrintDirect = 57608,  // "Rýchla tlač"
    FilePrintPreview = 57609,
    RecentFileFirst = 57616,  // the recent-file entries, up to RecentFileLast
    RecentFileLast = 57631,
    EditCopy = 57634,
    EditCut = 57635,
    EditFind = 57636,
    EditPaste = 57637,
    EditReplace = 57641,
    EditSelectAll = 57642,
    EditUndo = 57643,
    AppAbout = 57664,
    AppExit = 57665,
    HelpFinder = 57667,       // "Manuál"
    Help = 57670,             // F1
    NextPane = 57680,         // F6
    PrevPane = 57681,         // Shift+F6
    FontDialog = 57696,       // launch button of "Písmo"
    PreviewClose = 58112,
    PreviewPrint = 58116,
    IndicatorCaps = 59137,
    IndicatorNum = 59138,
    IndicatorScroll = 59139,
    ViewStatusBar = 59393,    // "Stavový riadok"; also the status bar's id
    RibbonBarId = 59398,
};

// The default look: not one of the five look commands.
inline constexpr int kDefaultLook = 215;

// The recent-file entries kept and shown: commands RecentFileFirst and on.
inline constexpr int kRecentFileCount = 6;

} // namespace zapis::cmd
