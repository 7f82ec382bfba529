#pragma once
// CPdfWriter: lays an evaluated text out on A4 pages and saves it as a PDF.
// Every page starts with the title and a rule; the lines above the first
// separator ("======...") are set at the header size, the rest at the body
// size, the largest (up to 12 points) at which the longest line fits the page
// width. The lines are Windows-1250 bytes, drawn whole (a row's CR LF prints
// as two blanks). Drawing and saving go through the PDF kit.

#include "platform/pdf_kit.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CPdfWriter {
  public:
    // Results of WriteLines, Open and Save.
    static constexpr int kNothingToWrite = 0;
    static constexpr int kWritten = 1;
    static constexpr int kNoFont = -2;
    static constexpr int kSaveFailed = -3;

    // The title is cut to this many bytes.
    static constexpr std::size_t kMaxTitleLength = 255;

    explicit CPdfWriter(zapis::PdfKit& kit);
    ~CPdfWriter();
    CPdfWriter(const CPdfWriter&) = delete;
    CPdfWriter& operator=(const CPdfWriter&) = delete;

    // Makes the whole PDF: kWritten only when the file was written whole,
    // kNothingToWrite for no lines, kNoFont or kSaveFailed.
    int WriteLines(const std::vector<std::string>& lines, const QString& path, std::string_view title);

    // Starts a document for lines of at most `longestLength` bytes and draws
    // the first page's header: kWritten, or kNoFont (no document is left).
    int Open(std::string_view title, int longestLength);
    void SetDefaults();
    // The body size for lines of `longestLength` bytes; sets the text's x.
    double FitFontSize(int longestLength);
    void DrawPageHeader(bool keepHeaderMode);
    // A separator line is not drawn: it ends the header lines and sets the
    // dash of the rules drawn after it.
    void DrawSeparator();
    int AddLine(std::string_view line);
    int Save(const QString& path);

    std::u16string ToWide(std::string_view bytes) const;
    void InitCodeTable();

    static bool IsSeparator(std::string_view line);

    int TextX() const { return m_nTextX; }
    double BodySize() const { return m_dBodySize; }

  private:
    bool AddFont();
    void ReleaseDocument();

    zapis::PdfKit& m_kit;
    bool m_bHasDocument = false;
    double m_dBodySize = 12;
    int m_nHeaderSize = 12;
    std::array<char16_t, 256> m_codeTable{};
    std::string m_strTitle;
    int m_nPageWidth = 595;
    int m_nPageHeight = 842;
    int m_nMarginLeft = 20;
    int m_nTextX = 20;
    int m_nMarginTop = 40;
    int m_nMarginBottom = 40;
    double m_dHeaderLineHeight = 20.0;
    double m_dBodyLineHeight = 20.0;
    bool m_bHeaderMode = true;
    double m_dCurrentY = 40.0;
};
