#pragma once
// The ribbon's font box: an editable combo box that lists the font families
// as Qt's font combo box does (each drawn in its own face, the same filters),
// but only once the list is wanted: when it is opened, the box takes the
// keyboard or the wheel turns over it. Listing every family of the system
// takes long, and until then the box holds only its own faces and whatever
// face is shown.

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QStringList>

namespace zapis {

class RibbonFontComboBox final : public QComboBox {
    Q_OBJECT

  public:
    // `ownFaces` are listed under their own names even where the font system
    // draws them with a substitute (Courier New as Liberation Mono).
    RibbonFontComboBox(QFontComboBox::FontFilters filters, QFontDatabase::WritingSystem writingSystem,
                       QStringList ownFaces, QWidget* parent);

    QFontComboBox::FontFilters fontFilters() const { return filters_; }
    QFontDatabase::WritingSystem writingSystem() const { return writingSystem_; }
    bool IsListed() const { return families_ != nullptr; }
    // Lists the families now; the face shown and the item chosen stay.
    void EnsureListed();

    void showPopup() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ListOwnFaces();
    void FitPopupWidth();
    int WidestEntryWidth() const;

    QFontComboBox::FontFilters filters_;
    QFontDatabase::WritingSystem writingSystem_;
    QStringList ownFaces_;
    QFontComboBox* families_ = nullptr; // hidden; its list and drawing serve this box
};

} // namespace zapis
