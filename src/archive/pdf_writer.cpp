/*
 * Lays out Windows-1250 lines on A4 pages through a PdfKit. WriteLines finds the longest line, and
 * Open creates the document, picks a font, fits the body size and draws the first header. Each
 * line is then drawn or taken as a separator, and Save writes and releases the document. The
 * vertical position lives in m_dCurrentY, which each page header resets. m_bHeaderMode picks
 * header or body line spacing until the first separator or page break. The kit's document is
 * released on every exit, including in the destructor.
 */
#include "archive/pdf_writer.h"

#include "evaluation/cp1250.h"

#include <algorithm>
#include <cmath>

namespace {

// A line counts as a separator only when it is longer than these six characters, so "======" alone
// is drawn as text.
constexpr std::string_view kSeparatorStart = "======";
// The faces tried in turn; the first that resolves to a fixed-pitch face is used.
constexpr std::array kFontCandidates = {u"Courier New", u"Fixedsys"};
constexpr int kSmallestFittedSize = 4;
constexpr int kLargestFittedSize = 12;
// The centred start of the text is never further right than 100 points.
constexpr int kLargestTextX = 100;
constexpr double kDash = 2.0;

} // namespace

CPdfWriter::CPdfWriter(zapis::PdfKit& kit) : m_kit(kit) {
    InitCodeTable();
}

CPdfWriter::~CPdfWriter() {
    ReleaseDocument();
}

void CPdfWriter::InitCodeTable() {
    for (int byte = 0; byte < 256; ++byte) {
        m_codeTable[byte] = zapis::Cp1250ToUnicode(static_cast<unsigned char>(byte));
    }
    // Control bytes and the bytes the code page leaves undefined print as
    // blanks, and so do the no-break space and the dot above; the soft hyphen
    // prints as a dash.
    for (int byte = 0; byte < 0x20; ++byte) {
        m_codeTable[byte] = u' ';
    }
    for (const int byte : {0x7F, 0x81, 0x83, 0x88, 0x90, 0x98, 0xA0, 0xFF}) {
        m_codeTable[byte] = u' ';
    }
    m_codeTable[0xAD] = u'\u2013';
}

std::u16string CPdfWriter::ToWide(std::string_view bytes) const {
    // Each byte maps to exactly one UTF-16 unit, so the result has the byte string's length.
    std::u16string wide(bytes.size(), u' ');
    std::transform(bytes.begin(), bytes.end(), wide.begin(),
                   [this](char byte) { return m_codeTable[static_cast<unsigned char>(byte)]; });
    return wide;
}

bool CPdfWriter::IsSeparator(std::string_view line) {
    return line.size() > kSeparatorStart.size() && line.starts_with(kSeparatorStart);
}

int CPdfWriter::WriteLines(const std::vector<std::string>& lines, const QString& path,
                           std::string_view title) {
    if (lines.empty()) {
        return kNothingToWrite;
    }
    // The floor of 40 makes short texts fitted and centred as if their longest line were 40 bytes.
    std::size_t longest = 40;
    for (const std::string& line : lines) {
        longest = std::max(longest, line.size());
    }
    const int opened = Open(title, static_cast<int>(longest));
    if (opened < 0) {
        return opened;
    }
    for (const std::string& line : lines) {
        if (IsSeparator(line)) {
            DrawSeparator();
        } else {
            AddLine(line);
        }
    }
    return Save(path);
}

void CPdfWriter::SetDefaults() {
    m_dBodySize = 12;
    m_nHeaderSize = 12;
    // 595 by 842 points is A4.
    m_nPageWidth = 595;
    m_nPageHeight = 842;
    m_nMarginLeft = 20;
    m_nTextX = 20;
    m_nMarginTop = 40;
    m_nMarginBottom = 40;
    m_dHeaderLineHeight = 20.0;
    m_dBodyLineHeight = 20.0;
    m_bHeaderMode = true;
    m_dCurrentY = 40.0;
}

int CPdfWriter::Open(std::string_view title, int longestLength) {
    // The title is cut by bytes, before any earlier document is released.
    m_strTitle = title.substr(0, kMaxTitleLength);
    ReleaseDocument();
    m_kit.CreateDocument();
    m_bHasDocument = true;
    SetDefaults();
    m_kit.SetPageSize(m_nPageWidth, m_nPageHeight);
    if (!AddFont()) {
        ReleaseDocument();
        return kNoFont;
    }
    // The body size is fitted first, because each line height is read right after its own size is
    // set on the kit.
    m_dBodySize = FitFontSize(longestLength);
    m_kit.SetTextSize(m_dBodySize);
    m_dBodyLineHeight = m_kit.TextHeight();
    m_kit.SetTextSize(m_nHeaderSize);
    m_dHeaderLineHeight = m_kit.TextHeight();
    m_kit.SetOriginTopLeft();
    DrawPageHeader(true);
    return kWritten;
}

bool CPdfWriter::AddFont() {
    // any_of stops at the first face the kit accepts, so Fixedsys is tried only when Courier New
    // fails.
    return std::any_of(kFontCandidates.begin(), kFontCandidates.end(), [this](const char16_t* face) {
        return m_kit.AddTrueTypeFont(QString::fromUtf16(face));
    });
}

double CPdfWriter::FitFontSize(int longestLength) {
    const double width = m_kit.CharacterWidth(u'A');
    // For example, if 'A' measures 600 per 1000 and the longest line has 80 bytes, unit is 48. Of
    // the 555 points available, size 11 needs 528 and size 12 would need 576, so fitted becomes
    // 11.
    const float unit = static_cast<float>(width / 1000.0 * longestLength); // the longest line at size 1
    const auto available = static_cast<float>(m_nPageWidth - 2 * m_nMarginLeft);
    double size = kSmallestFittedSize;
    if (static_cast<float>(kSmallestFittedSize) * unit > available) {
        // Too long for the smallest size: the largest size, in hundredths of a
        // point, at which the line still fits.
        size = std::max(std::floor(static_cast<double>(available) / unit * 100) / 100, 0.01);
        while (size > 0.01 && static_cast<float>(size) * unit > available) {
            size -= 0.01;
        }
    } else {
        int fitted = kSmallestFittedSize;
        while (fitted < kLargestFittedSize && static_cast<float>(fitted + 1) * unit <= available) {
            ++fitted;
        }
        size = fitted;
    }
    if (static_cast<float>(size) * unit < available) {
        // Half the leftover width centres the text. In the 80-byte example, 555 - 528 = 27, so the
        // text starts at 20 + 13 = 33.
        const int leftover = static_cast<int>(available - static_cast<float>(size) * unit);
        m_nTextX = leftover > 0 ? m_nMarginLeft + leftover / 2 : m_nMarginLeft;
        m_nTextX = std::min(m_nTextX, kLargestTextX);
    }
    return size;
}

void CPdfWriter::DrawPageHeader(bool keepHeaderMode) {
    m_dCurrentY = m_nMarginTop;
    m_bHeaderMode = true;
    m_kit.SetTextSize(m_nHeaderSize);
    m_kit.DrawText(m_nTextX, m_dCurrentY, ToWide(m_strTitle));
    m_dCurrentY += 0.25 * m_dHeaderLineHeight;
    m_kit.DrawLine(m_nTextX, m_dCurrentY, m_nPageWidth - m_nTextX, m_dCurrentY);
    m_dCurrentY += m_dHeaderLineHeight;
    // Only Open keeps header mode, so the lines before the first separator use the header size on
    // the first page. A page break always goes on at body size, even before any separator.
    if (!keepHeaderMode) {
        m_kit.SetTextSize(m_dBodySize);
        m_bHeaderMode = false;
    }
}

void CPdfWriter::DrawSeparator() {
    // The net advance is a quarter of a header line: 0.75 is taken back and a full line added.
    m_dCurrentY -= 0.75 * m_dHeaderLineHeight;
    m_kit.SetTextSize(m_dBodySize);
    m_bHeaderMode = false;
    // The dash applies to rules drawn afterwards, which are the title rules of the following
    // pages.
    m_kit.SetLineDash(kDash, kDash);
    m_dCurrentY += m_dHeaderLineHeight;
}

int CPdfWriter::AddLine(std::string_view line) {
    // The check comes before drawing, so a new page begins only once y has passed 842 - 40 = 802.
    if (m_dCurrentY > m_nPageHeight - m_nMarginBottom) {
        m_kit.NewPage();
        DrawPageHeader(false);
    }
    m_kit.DrawText(m_nTextX, m_dCurrentY, ToWide(line));
    m_dCurrentY += m_bHeaderMode ? m_dHeaderLineHeight : m_dBodyLineHeight;
    return 1;
}

int CPdfWriter::Save(const QString& path) {
    // Without a document, the kit is not asked to save and the result is kSaveFailed.
    const bool saved = m_bHasDocument && m_kit.Save(path);
    ReleaseDocument();
    return saved ? kWritten : kSaveFailed;
}

void CPdfWriter::ReleaseDocument() {
    // The flag makes releasing idempotent, so Open, Save and the destructor can each call it.
    if (m_bHasDocument) {
        m_kit.ReleaseDocument();
        m_bHasDocument = false;
    }
}
