#include "platform/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>
#include <mutex>

#include "base/units.h"
#include "platform/qt_text.h"

namespace {

struct Substitute {
    const char* partOfFace;
    const char* family;
};

// The first entry that occurs in the face's name holds.
constexpr Substitute kSubstitutes[] = {
    {"Courier", "Liberation Mono"}, {"Arial", "Liberation Sans"}, {"Times", "Liberation Serif"},
    {"Ｐゴシック", "IPAPGothic"},   {"PGothic", "IPAPGothic"},    {"Ｐ明朝", "IPAPMincho"},
    {"PMincho", "IPAPMincho"},      {"ゴシック", "IPAGothic"},    {"Gothic", "IPAGothic"},
    {"明朝", "IPAMincho"},          {"Mincho", "IPAMincho"},      {"Fixedsys", "IPAGothic"},
};

// What the font list says of a face. Each answer costs a font match, and the same few faces are
// asked about by every window. A thread that asks while another looks the face up waits for its
// answer.
class FaceAnswers {
public:
    explicit FaceAnswers(bool (*ask)(const QString& face)) : ask_(ask) {}

    bool operator()(const QString& face) {
        const std::scoped_lock lock(guard_);
        const auto known = answers_.constFind(face);
        return known != answers_.cend() ? *known : *answers_.insert(face, ask_(face));
    }

private:
    bool (*ask_)(const QString& face);
    std::mutex guard_;
    QHash<QString, bool> answers_;
};

bool IsInstalled(const QString& face) {
    static FaceAnswers answers(QFontDatabase::hasFamily);
    return answers(face);
}

bool DrawsJapanese(const QString& family) {
    static FaceAnswers answers([](const QString& face) {
        return QFontDatabase::writingSystems(face).contains(QFontDatabase::Japanese);
    });
    return answers(family);
}

}  // namespace

QString DisplayFamily(const LogFont& font) {
    QString face = FromBytes(font.faceName, CodePage::ShiftJis932);
    if (!face.isEmpty() && IsInstalled(face)) return face;
    for (const Substitute& substitute : kSubstitutes) {
        if (face.contains(QString(substitute.partOfFace), Qt::CaseInsensitive))
            return substitute.family;
    }
    if (font.IsShiftJis()) return font.IsFixedPitch() ? "IPAGothic" : "IPAPGothic";
    return font.IsFixedPitch() ? "Liberation Mono" : "Liberation Sans";
}

QFont ToQFont(const LogFont& font, int pixelsPerInch) {
    constexpr int kDefaultPoints = 10;
    constexpr int kMaxPoints = 200;
    const int points = font.height > 0 ? std::min(font.height, kMaxPoints) : kDefaultPoints;

    QFont result(DisplayFamily(font));
    result.setPixelSize(std::max(PointsToDevice(pixelsPerInch, points), 1));
    result.setStyleHint(font.IsFixedPitch() ? QFont::Monospace : QFont::SansSerif);
    result.setWeight(font.weight > 0 ? QFont::Weight(std::clamp(font.weight, 100, 900))
                                     : QFont::Normal);
    result.setItalic(font.italic != 0);
    result.setUnderline(font.underline != 0);
    result.setStrikeOut(font.strikeOut != 0);
    result.setKerning(false);
    UseFaceHints(result);
    return result;
}

void UseFaceHints(QFont& font) {
    // Set either way, so that a font that is drawn on a widget does not take the widget's.
    font.setHintingPreference(DrawsJapanese(font.family()) ? QFont::PreferFullHinting
                                                           : QFont::PreferDefaultHinting);
}

QFont CreateTableFont(TableFace face, int points) {
    return ToQFont(TableLogFont(face, points), g_screenPixelsPerInchY);
}
