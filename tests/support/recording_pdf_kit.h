#pragma once
// A PDF kit that draws nothing and records what it was asked: every call by
// name, and every text and line with the page, size and dash it was drawn at.
// Its face is monospaced with an 'A' 600 thousandths wide and a line height of
// 1.5 times the text size, unless a test says otherwise.

#include "platform/pdf_kit.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zapis::testing {

struct DrawnText {
    int page;
    double size;
    double x;
    double y;
    std::u16string text;
};

struct DrawnLine {
    int page;
    double x1;
    double y1;
    double x2;
    double y2;
    bool dashed;
};

class RecordingPdfKit final : public PdfKit {
  public:
    void CreateDocument() override {
        calls << QStringLiteral("create");
        open = true;
        page = 1;
        dashed = false;
    }
    void ReleaseDocument() override {
        calls << QStringLiteral("release");
        open = false;
    }
    void SetPageSize(double width, double height) override {
        calls << QStringLiteral("page size %1 %2").arg(width).arg(height);
    }
    bool AddTrueTypeFont(const QString& faceName) override {
        calls << QStringLiteral("font ") + faceName;
        return fixedPitchFaces.contains(faceName);
    }
    double CharacterWidth(char16_t) override { return characterWidth; }
    void SetTextSize(double textSize) override { size = textSize; }
    double TextHeight() override { return heightPerPoint * size; }
    void SetOriginTopLeft() override { calls << QStringLiteral("origin top left"); }
    void DrawText(double x, double y, std::u16string_view text) override {
        texts.push_back({page, size, x, y, std::u16string(text)});
    }
    void DrawLine(double x1, double y1, double x2, double y2) override {
        lines.push_back({page, x1, y1, x2, y2, dashed});
    }
    void SetLineDash(double dash, double gap) override {
        calls << QStringLiteral("dash %1 %2").arg(dash).arg(gap);
        dashed = true;
    }
    void NewPage() override {
        calls << QStringLiteral("new page");
        ++page;
    }
    bool Save(const QString& path) override {
        calls << QStringLiteral("save ") + path;
        open = false;
        return saveSucceeds;
    }

    // What the face and the file system answer.
    QStringList fixedPitchFaces{QStringLiteral("Courier New")};
    double characterWidth = 600;
    double heightPerPoint = 1.5;
    bool saveSucceeds = true;

    // What was asked.
    QStringList calls;
    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    bool open = false;
    int page = 0;
    double size = 0;
    bool dashed = false;
};

} // namespace zapis::testing
