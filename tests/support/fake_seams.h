#pragma once
// Test doubles for the message, file-dialog and shell-open seams; they plug
// into a test context (support/fake_services.h).

#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/shell_opener.h"

#include <QStringList>
#include <deque>

namespace zapis::testing {

struct ShownMessage {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

class FakeMessages final : public Messages {
  public:
    QMessageBox::StandardButton Show(QWidget*, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons) override {
        shown.push_back({icon, title, text});
        if (!answers.empty()) {
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
    }

    QStringList Texts() const {
        QStringList texts;
        for (const auto& message : shown) {
            texts << message.text;
        }
        return texts;
    }

    std::deque<ShownMessage> shown;
    std::deque<QMessageBox::StandardButton> answers; // scripted answers, first first
};

class FakeFileDialogs final : public FileDialogs {
  public:
    QString OpenFileName(QWidget*, const QString& caption, const QString& directory, const QString&,
                         const QString& defaultSuffix) override {
        lastCaption = caption;
        lastDirectory = directory;
        lastDefaultSuffix = defaultSuffix;
        return Next();
    }
    QString SaveFileName(QWidget*, const QString&, const QString& path, const QString&,
                         QString* selectedFilter) override {
        lastDirectory = path;
        if (selectedFilter && !filters.empty()) {
            *selectedFilter = filters.front();
            filters.pop_front();
        }
        return Next();
    }
    QString ExistingDirectory(QWidget*, const QString&, const QString& directory) override {
        lastDirectory = directory;
        return Next();
    }

    std::deque<QString> paths;   // scripted answers; empty string = cancelled
    std::deque<QString> filters; // scripted chosen filters of save dialogs
    QString lastDirectory;
    QString lastCaption;       // of the last open dialog
    QString lastDefaultSuffix; // of the last open dialog

  private:
    QString Next() {
        if (paths.empty()) {
            return {};
        }
        QString path = paths.front();
        paths.pop_front();
        return path;
    }
};

// Records the files that would have gone to their associated program; no
// viewer is ever started.
class FakeShellOpener final : public ShellOpener {
  public:
    bool OpenFile(const QString& path) override {
        opened << path;
        return answer;
    }

    QStringList opened;
    bool answer = true; // false: no program on the desktop takes the file
};

} // namespace zapis::testing
