/*
 * Counts how often CellPainter draws one character on paint engines of different types.
 * TextRecorder poses as a device of the requested type and adds one to its count for each text
 * item that QPainter hands it; TimesDrawn sets up the font, draws an "A" and returns that count.
 */
#include "platform/cell_font.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include "support/window/editor_test.h"

namespace {

// A printer that counts the pieces of text that it is given.
class TextRecorder final : public QPaintDevice, private QPaintEngine {
public:
    explicit TextRecorder(Type type) : type_(type) {}

    int pieces = 0;

private:
    // The device is its own engine. The cast is needed because this function is const but has to
    // return an engine that can be changed.
    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }
    int metric(PaintDeviceMetric metric) const override {
        constexpr int kSize = 1000;
        constexpr int kDpi = 96;
        switch (metric) {
            case PdmWidth:
            case PdmHeight:
                return kSize;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return kDpi;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

    // Returning false here would keep QPainter from becoming active, and nothing would be counted.
    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& /*state*/) override {}
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
    void drawTextItem(const QPointF& /*point*/, const QTextItem& /*item*/) override { ++pieces; }
    Type type() const override { return type_; }

    Type type_;
};

int TimesDrawn(QPaintEngine::Type engine, TableFace face, int weight) {
    LogFont logFont = TableLogFont(face, 20);
    logFont.weight = weight;
    const CellFont font(logFont, 96);
    TextRecorder device(engine);
    {
        // The painter ends with this scope, before the count is read.
        QPainter painter(&device);
        CellPainter(painter, font, font.CharWidth()).DrawChar({10, 0}, 'A', kBlack);
    }
    return device.pieces;
}

using CellFonts = EditorTest;

// The PDF engine's own thickening of a face without a bold style cannot be seen on paper.
TEST_F(CellFonts, PaperGetsBoldOfAFaceWithoutABoldStyleTwice) {
    EXPECT_EQ(TimesDrawn(QPaintEngine::Pdf, TableFace::Mincho, kBoldWeight), 2);
    EXPECT_EQ(TimesDrawn(QPaintEngine::Pdf, TableFace::Mincho, kNormalWeight), 1);
    EXPECT_EQ(TimesDrawn(QPaintEngine::Pdf, TableFace::Arial, kBoldWeight), 1);
    // The same face and weight as in the first case, so only the engine's type can account for the
    // difference between 2 and 1.
    EXPECT_EQ(TimesDrawn(QPaintEngine::Raster, TableFace::Mincho, kBoldWeight), 1);
}

}  // namespace
