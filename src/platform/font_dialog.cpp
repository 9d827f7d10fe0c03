/*
 * Lets the user change the family, style, size and script of a stored font and returns a changed
 * copy. ChooseFont runs a FontDialog, whose constructor fills the fields from the current font and
 * connects their changes to ShowSample. Both ShowSample and ChooseFont read the fields through
 * Chosen, which starts from the original and replaces what differs, so details that the fields
 * cannot show survive. ChooseFont applies the cap of MaxFontPoints after the dialog has closed.
 */
#include "platform/font_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "base/units.h"
#include "platform/dialog.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

namespace {

constexpr int kMaxFontPixels = 100;
constexpr Range kPointsRange{1, 999};
// Counted in bytes of code page 932, where a kanji takes two, so 15 kanji fit but 16 do not.
constexpr std::size_t kMaxFaceName = 31;
constexpr std::uint8_t kFixedModern = 0x31;
constexpr std::uint8_t kVariableSwiss = 0x22;

// The row of a style in its list.
constexpr int kItalicBit = 1;
// The list row is the sum of the bits: 0 regular, 1 italic, 2 bold, 3 bold italic. The items that
// AddLists adds must keep this order.
constexpr int kBoldBit = 2;

bool IsFixedPitch(const QString& family) {
    if (QFontDatabase::isFixedPitch(family)) return true;
    // A Japanese face has two cell widths, and is not marked as fixed.
    if (!QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) return false;
    const QFontMetrics metrics{QFont(family)};
    return metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W');
}

// Drops a family whose name cannot be stored: one that is too long, or that does not come back
// unchanged from code page 932, such as a name in Hangul. The pitch test stands last because it
// has to query the font itself.
QStringList OfferedFamilies(FontPitch pitch) {
    QStringList families = QFontDatabase::families();
    families.removeIf([pitch](const QString& family) {
        const std::string stored = ToBytes(family, CodePage::ShiftJis932);
        return stored.size() > kMaxFaceName || FromBytes(stored, CodePage::ShiftJis932) != family ||
               (pitch == FontPitch::FixedOnly && !IsFixedPitch(family));
    });
    return families;
}

int StyleOf(const LogFont& font) {
    return (font.italic != 0 ? kItalicBit : 0) | (font.weight > kNormalWeight ? kBoldBit : 0);
}

class FontDialog : public Dialog {
public:
    FontDialog(const LogFont& current, FontPitch pitch);

    LogFont Chosen() const;

private:
    void AddLists(FontPitch pitch);
    void ShowSample();

    // Declared before points_ and script_, whose initialisers read it. Chosen compares the fields
    // with it to see what the user changed.
    const LogFont original_;
    int points_ = original_.height;
    int script_ = original_.IsShiftJis() ? 1 : 0;
    QListWidget* families_ = new QListWidget(this);
    QListWidget* styles_ = new QListWidget(this);
    CNumEdit* size_;
    QComboBox* scripts_;
    QLabel* sample_;
};

FontDialog::FontDialog(const LogFont& current, FontPitch pitch)
    : Dialog(Tr("Font", "フォント")), original_(current) {
    AddLists(pitch);
    Form form = Fields();
    size_ =
        form.Number(Tr("&Size:", "サイズ(&S):"), points_, kPointsRange, Tr("points", "ポイント"));
    scripts_ = form.Choice(Tr("Sc&ript:", "文字セット(&R):"),
                           {Tr("Western", "欧文"), Tr("Japanese", "日本語")}, script_);
    sample_ = form.Group(Tr("Sample", "サンプル")).Note({});
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    sample_->setFixedHeight(4 * fontMetrics().height());

    // Connected once all the fields exist, because ShowSample reads them all through Chosen. The
    // rows were set before this, hence the direct call at the end.
    connect(families_, &QListWidget::currentRowChanged, this, &FontDialog::ShowSample);
    connect(styles_, &QListWidget::currentRowChanged, this, &FontDialog::ShowSample);
    connect(size_, &CNumEdit::ValueChanged, this, &FontDialog::ShowSample);
    connect(scripts_, &QComboBox::currentIndexChanged, this, &FontDialog::ShowSample);
    ShowSample();
}

void FontDialog::AddLists(FontPitch pitch) {
    QStringList families = OfferedFamilies(pitch);
    const QString shown = DisplayFamily(original_);
    // The shown family may be a substitute that is not installed, or one that the filter dropped.
    // Adding it gives the list a current row, which Chosen relies on when it dereferences
    // currentItem().
    if (!families.contains(shown)) families.prepend(shown);
    families_->addItems(families);
    families_->setCurrentRow(static_cast<int>(families.indexOf(shown)));
    styles_->addItems({Tr("Regular", "標準"), Tr("Italic", "斜体"), Tr("Bold", "太字"),
                       Tr("Bold Italic", "太字 斜体")});
    styles_->setCurrentRow(StyleOf(original_));
    styles_->setFixedWidth(18 * fontMetrics().averageCharWidth());

    auto* grid = new QGridLayout;
    const auto add = [grid](int column, const QString& text, QListWidget* list) {
        auto* label = new QLabel(text);
        label->setBuddy(list);
        grid->addWidget(label, 0, column);
        grid->addWidget(list, 1, column);
    };
    add(0, Tr("&Font:", "フォント名(&F):"), families_);
    add(1, Tr("Font st&yle:", "スタイル(&Y):"), styles_);
    Fields().Add(grid);
}

LogFont FontDialog::Chosen() const {
    LogFont font = original_;
    const QString family = families_->currentItem()->text();
    // ShowSample also gets here while the user is typing, so an empty field counts as 0 and
    // becomes 1, and 1000 becomes 999.
    font.height = static_cast<int>(
        std::clamp<double>(size_->Value().value_or(0), kPointsRange.min, kPointsRange.max));
    // An untouched row keeps the exact stored weight, even one between normal and bold. A move
    // from Bold to Bold Italic rewrites both values, so the weight then becomes kBoldWeight.
    if (const int style = styles_->currentRow(); style != StyleOf(original_)) {
        font.italic = (style & kItalicBit) != 0;
        font.weight = (style & kBoldBit) != 0 ? kBoldWeight : kNormalWeight;
    }
    if (const bool japanese = scripts_->currentIndex() == 1; japanese != original_.IsShiftJis())
        font.charSet = japanese ? kShiftJisCharSet : kAnsiCharSet;
    // Needs the new charSet, since the script can decide the substitute. Say an unknown,
    // variable-pitch Western face is shown as Liberation Sans: after a switch to Japanese,
    // DisplayFamily gives IPAPGothic, which differs from the selected row, so Liberation Sans is
    // stored and the highlighted family stays in use.
    if (family != DisplayFamily(font)) {
        font.faceName = ToBytes(family, CodePage::ShiftJis932);
        font.pitchAndFamily = IsFixedPitch(family) ? kFixedModern : kVariableSwiss;
    }
    return font;
}

void FontDialog::ShowSample() {
    const LogFont font = Chosen();
    sample_->setFont(ToQFont(font, g_screenPixelsPerInchY));
    sample_->setText(font.IsShiftJis() ? "Aaあぁアァ亜宇" : "AaBbYyZz");
}

}  // namespace

int MaxFontPoints() {
    // At 96 pixels per inch, 100 pixels are 75 points.
    return DeviceToPoints(g_screenPixelsPerInchY, kMaxFontPixels);
}

std::optional<LogFont> ChooseFont(const LogFont& current, FontPitch pitch) {
    FontDialog dialog(current, pitch);
    if (!dialog.Run()) return std::nullopt;
    LogFont font = dialog.Chosen();
    // Applies to an untouched size as well: with a limit of 75, a font that came in at 90 points
    // leaves at 75.
    if (font.height > MaxFontPoints()) {
        font.height = MaxFontPoints();
        Beep();
    }
    return font;
}
