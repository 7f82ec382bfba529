#pragma once
// Handing a file to the program the desktop associates with it (a PDF result
// to the PDF viewer), behind one seam so that tests can see what would have
// been opened and no test starts a viewer. The path goes to the desktop as a
// file URL, never through a shell command line.

#include <QString>
#include <QUrl>

class QWidget;

namespace zapis {

// The file URL of `path` with every byte of its name, also one that is not
// UTF-8 (see native_path.h).
QUrl LocalFileUrl(const QString& path);

class ShellOpener {
  public:
    virtual ~ShellOpener() = default;
    // False when the desktop could not hand the file on.
    virtual bool OpenFile(const QString& path) = 0;
};

// How long the desktop may take to say whether it has a program for a file.
inline constexpr int kDesktopQueryTimeoutMs = 3000;

// Asks the desktop for a program for the file's type first
// (desktop_file_handler.h): with none, the file is not handed on and
// OpenFile is false. Without an answer the file is handed on all the same.
class DesktopShellOpener final : public ShellOpener {
  public:
    explicit DesktopShellOpener(int queryTimeoutMs = kDesktopQueryTimeoutMs)
        : m_nQueryTimeoutMs(queryTimeoutMs) {}
    bool OpenFile(const QString& path) override;

  private:
    int m_nQueryTimeoutMs;
};

class Messages;

// Hands the file at `path` to the desktop; when no program takes it (a PDF
// on a machine without a PDF viewer), a notice says where the file is, so
// that a saved result is never lost from sight.
void OpenOrTellWhere(ShellOpener& shell, Messages& messages, QWidget* parent, const QString& path);

} // namespace zapis
