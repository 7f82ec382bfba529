/*
 * Maps each command id to the name of its SVG icon among the program's resources, then turns that
 * name into a resource path and an icon. The name table is built once, on first use, and both
 * lookups go through it. A command missing from the table gets an empty path and a null icon
 * rather than a failure. Several commands may share one picture by naming the same file.
 */
#include "frame/command_icons.h"

#include <QHash>

#include "resources/command_ids.h"
#include "ribbon/svg_icon.h"

namespace zapis {

namespace {

// A function-local static, so the table is built on the first call and shared afterwards; its
// entries are bare file names without directory or extension.
const QHash<int, QString>& IconNames() {
    // FilePrint and PreviewPrint both name "print", and HelpFinder and Help both name "help", so
    // one file serves each pair.
    static const QHash<int, QString> names = {
        {cmd::FileNew, QStringLiteral("file_new")},
        {cmd::FileOpen, QStringLiteral("file_open")},
        {cmd::Save, QStringLiteral("save")},
        {cmd::SaveAs, QStringLiteral("save_as")},
        {cmd::FilePrint, QStringLiteral("print")},
        {cmd::FilePrintDirect, QStringLiteral("print_quick")},
        {cmd::FilePrintPreview, QStringLiteral("print_preview")},
        {cmd::PreviewPrint, QStringLiteral("print")},
        {cmd::AppAbout, QStringLiteral("about")},
        {cmd::AppExit, QStringLiteral("exit")},
        {cmd::HelpFinder, QStringLiteral("help")},
        {cmd::Help, QStringLiteral("help")},
        {cmd::OpenEtalon, QStringLiteral("etalon_open")},
        {cmd::CloseEtalon, QStringLiteral("etalon_close")},
        {cmd::ShowEtalonText, QStringLiteral("etalon_text")},
        {cmd::ProfileOpen, QStringLiteral("profile_open")},
        {cmd::ProfileNew, QStringLiteral("profile_new")},
        {cmd::ProfileSave, QStringLiteral("profile_save")},
        {cmd::ProfileClose, QStringLiteral("profile_close")},
        {cmd::Options, QStringLiteral("options")},
        {cmd::EditPaste, QStringLiteral("paste")},
        {cmd::EditCut, QStringLiteral("cut")},
        {cmd::EditCopy, QStringLiteral("copy")},
        {cmd::EditUndo, QStringLiteral("undo")},
        {cmd::FontBold, QStringLiteral("bold")},
        {cmd::FontItalic, QStringLiteral("italic")},
        {cmd::FontDialog, QStringLiteral("font_dialog")},
        {cmd::EditFind, QStringLiteral("find")},
        {cmd::EditReplace, QStringLiteral("replace")},
        {cmd::GoTo, QStringLiteral("goto")},
        {cmd::Evaluate, QStringLiteral("evaluate")},
        {cmd::HelpMenu, QStringLiteral("help_sheets")},
        {cmd::HelpHands, QStringLiteral("help_hands")},
        {cmd::HelpCursor, QStringLiteral("help_cursor")},
        {cmd::HelpSelection, QStringLiteral("help_selection")},
        {cmd::HelpDeleting, QStringLiteral("help_deleting")},
        {cmd::HelpClipboard, QStringLiteral("help_clipboard")},
        {cmd::HelpCopyMove, QStringLiteral("help_copy_move")},
        {cmd::HelpFindReplace, QStringLiteral("help_find_replace")},
        {cmd::SaveArchive, QStringLiteral("save_archive")},
        {cmd::OpenArchive, QStringLiteral("archive_open")},
        {cmd::CloseArchive, QStringLiteral("archive_close")},
        {cmd::LineFormat, QStringLiteral("line_format")},
        {cmd::LookStandard, QStringLiteral("look_standard")},
        {cmd::LookBlue, QStringLiteral("look_blue")},
        {cmd::LookBlack, QStringLiteral("look_black")},
        {cmd::LookAqua, QStringLiteral("look_aqua")},
        {cmd::LookSilver, QStringLiteral("look_silver")},
        {cmd::RightToLeft, QStringLiteral("right_to_left")},
        {cmd::ViewStatusBar, QStringLiteral("status_bar")},
        {cmd::ShowHeader, QStringLiteral("typed_header")},
    };
    return names;
}

} // namespace

// For cmd::FileOpen the result is ":/icons/file_open.svg"; an id absent from the table gives an
// empty QString, which CommandIcon tests with isEmpty.
QString CommandIconPath(int id) {
    const auto found = IconNames().constFind(id);
    return found == IconNames().constEnd() ? QString() : QStringLiteral(":/icons/%1.svg").arg(*found);
}

// The empty-path test keeps SvgIcon from being called for commands without a picture; they get a
// null QIcon instead.
QIcon CommandIcon(int id) {
    const QString path = CommandIconPath(id);
    return path.isEmpty() ? QIcon() : SvgIcon(path);
}

} // namespace zapis
