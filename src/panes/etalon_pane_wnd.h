#pragma once
// CEtalonPaneWnd: the contents of the etalon pane, the loaded etalon line by
// line in the editor font, cut at the editor's width (etalon_wrap.h), with the
// line the student is typing selected.

#include "platform/log_font.h"

#include <QFont>
#include <QListWidget>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

// The pane's list: plain text items, no horizontal scroll bar.
class CEtalonList final : public QListWidget {
    Q_OBJECT

  public:
    explicit CEtalonList(QWidget* parent);

    // The height in pixels of one row in the list's font.
    int RowHeight() const;
};

class CEtalonPaneWnd final : public QWidget {
    Q_OBJECT

  public:
    using FontSource = std::function<zapis::LogFont()>;

    // `editorFont` gives the editor font at each fill.
    CEtalonPaneWnd(FontSource editorFont, QWidget* parent);

    // Replaces the items with `m_arrLines` in the current editor font.
    void FillList();
    // Selects line `line`, with the other lines of the same etalon line, so
    // that two lines below it show too; a negative line clears the selection,
    // a line past the end leaves it as it is.
    void SelectLine(int line);

    // The width in pixels of the widest item in the list's font.
    int HorizontalExtent() const { return m_nHorizontalExtent; }
    CEtalonList* List() const { return m_wndList; }

    std::vector<std::string> m_arrLines; // Windows-1250, as cut

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitListToWholeRows();
    void SelectWholeEtalonLine(int line);
    void UpdateHorizontalExtent();

    FontSource m_editorFont;
    CEtalonList* m_wndList = nullptr;
    QFont m_listFont;
    int m_nHorizontalExtent = 0;
};
