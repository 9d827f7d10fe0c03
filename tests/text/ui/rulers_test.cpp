#include "shell/model/settings.h"
#include "support/window/editor_test.h"
#include "text/ui/column_ruler.h"
#include "text/ui/edit_window.h"
#include "text/ui/line_ruler.h"
#include "text/ui/view.h"

namespace {

template <class Kind>
Kind& RulerOf(const CQuenzView* view = ActiveTextView()) {
    for (QObject* child : view->children()) {
        if (auto* ruler = dynamic_cast<Kind*>(child)) return *ruler;
    }
    throw std::logic_error("no such ruler");
}

// The cell's top left corner in the ruler's coordinates.
QPoint CornerOf(Cell cell, const QWidget& ruler) {
    const CQuenzEV& window = *ActiveEditWindow();
    return ruler.mapFromGlobal(window.viewport()->mapToGlobal(window.ColRowToClient(cell)));
}

// What the window shows, without painting anything anew.
QImage Shown(const QWidget& widget) {
    Settle();
    const QRect place(widget.mapTo(widget.window(), QPoint()), widget.size());
    return widget.screen()->grabWindow(widget.window()->winId()).toImage().copy(place);
}

QRect AreaOf(ColorRef color, const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == ToQColor(color)) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

using RulersTest = EditorTest;

TEST_F(RulersTest, MarkTheCaretsCellAndLeaveNoTrace) {
    Open("a.txt", Repeat(Repeat("x", 250) + "\r\n", 300));
    CQuenzEV& window = *ActiveEditWindow();
    const QWidget& columns = RulerOf<CRulerBar>();
    const QWidget& lines = RulerOf<CLineBar>();
    for (const int numbered : {0, 1}) {
        g_figureRuler = numbered;
        window.Doc().ApplyViewSettings(250);
        for (const Cell caret : {Cell{9, 4}, Cell{10, 5}, Cell{230, 200}, Cell{229, 199}}) {
            window.SetCaret(caret);
            const QImage top = Shown(columns);
            const QImage side = Shown(lines);
            EXPECT_EQ(AreaOf(kGreen, top).left(), CornerOf(caret, columns).x() + 1);
            EXPECT_EQ(AreaOf(kGreen, top).width(), window.GetCharWidth() - 1);
            EXPECT_EQ(AreaOf(kGreen, side).top(), CornerOf(caret, lines).y() + 1);
            EXPECT_EQ(AreaOf(kGreen, side).height(), window.GetLineHeight() - 1);
        }
    }
}

TEST_F(RulersTest, DraggingTheRedTickSetsTheWrapColumn) {
    Open("a.txt", Repeat("x", 100));
    CQuenzEV& window = *ActiveEditWindow();
    window.Doc().ApplyViewSettings(40);
    QWidget& ruler = RulerOf<CRulerBar>();
    const auto drag = [&](QPoint from, int column) {
        QTest::mousePress(&ruler, Qt::LeftButton, {}, from);
        QTest::mouseRelease(&ruler, Qt::LeftButton, {}, {CornerOf({column, 0}, ruler).x(), 5});
        return window.Rows().Layout().foldWidth;
    };
    const auto marker = [&] { return AreaOf(kRed, Shown(ruler)).center(); };

    EXPECT_EQ(drag(marker() + QPoint(5, 0), 25), 40);
    EXPECT_EQ(drag(marker(), 25), 25);
    EXPECT_EQ(window.Rows().RowCount(), 4);
    EXPECT_EQ(drag(marker(), 3), 10);
    EXPECT_EQ(drag(marker(), 300), 250);
    EXPECT_FALSE(window.Doc().IsModified());
}

TEST_F(RulersTest, TheLineRulerSelectsWholeRows) {
    Open("a.txt", "0\r\n1\r\n2\r\n3\r\n");
    Settle();
    QWidget& ruler = RulerOf<CLineBar>();
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(&ruler, Qt::LeftButton, modifiers, {5, CornerOf({0, row}, ruler).y()});
        return ActiveEditWindow()->SelectedBytes();
    };
    EXPECT_EQ(click(1, {}), "1\r\n");
    EXPECT_EQ(click(3, Qt::ShiftModifier), "1\r\n2\r\n3\r\n");
    EXPECT_EQ(click(0, {}), "0\r\n");
}

TEST_F(RulersTest, AToggleReachesEveryTextView) {
    const CQuenzView* other = ActiveTextView();
    Open("a.txt", "");
    ChooseFromMenu(Cmd::ColumnRuler);
    ChooseFromMenu(Cmd::LineRuler);
    Settle();
    EXPECT_TRUE(RulerOf<CRulerBar>(other).isHidden() && RulerOf<CLineBar>(other).isHidden());
    EXPECT_EQ(ActiveEditWindow()->geometry(), ActiveTextView()->rect());

    Open("a.bin", "", {.mode = DocMode::Binary});
    EXPECT_FALSE(QueryCommand(Cmd::LineRuler).enabled);
}

}  // namespace
