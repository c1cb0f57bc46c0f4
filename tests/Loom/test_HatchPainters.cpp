#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>

#include "Loom_RectHatchingFunctions.h"
#include "PaintRecorder.h"

namespace {

using Painter = std::function<void(QPainter*, const QRectF&, double)>;

struct Drawing {
	QVector<QLineF> lines;
	QVector<QPainterPath> arcs;
};

Drawing record(const Painter& draw, const QRectF& rect, double distance) {
	PaintRecorder device;
	{
		QPainter painter(&device);
		draw(&painter, rect, distance);
	}
	return Drawing{device.m_lines, device.m_paths};
}

bool insideRect(const QPointF& p, const QRectF& r, double tol = 1e-6) {
	return p.x() >= r.left() - tol && p.x() <= r.right() + tol &&
		   p.y() >= r.top() - tol && p.y() <= r.bottom() + tol;
}

bool onBoundary(const QPointF& p, const QRectF& r, double tol = 1e-9) {
	if (!insideRect(p, r, tol))
		return false;
	return std::fabs(p.x() - r.left()) < tol || std::fabs(p.x() - r.right()) < tol ||
		   std::fabs(p.y() - r.top()) < tol || std::fabs(p.y() - r.bottom()) < tol;
}

const double SQRT2 = std::sqrt(2.0);

} // namespace


TEST(HatchPainters, StraightLinesAtEveryDistanceWithoutTopOrLeftEdge) {
	// horizontal: 40 high, distance 10 -> lines at 10, 20, 30 and on the bottom edge
	Drawing h = record(Loom::drawHorizontalLines, QRectF(5, 7, 100, 40), 10);
	ASSERT_EQ(h.lines.size(), 4);
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(h.lines[i], QLineF(5, 7 + 10 * (i + 1), 105, 7 + 10 * (i + 1))) << i;
	EXPECT_TRUE(h.arcs.isEmpty());

	// vertical: 25 wide, distance 10 -> lines at 10 and 20 only
	Drawing v = record(Loom::drawVerticalLines, QRectF(5, 7, 25, 30), 10);
	ASSERT_EQ(v.lines.size(), 2);
	EXPECT_EQ(v.lines[0], QLineF(15, 7, 15, 37));
	EXPECT_EQ(v.lines[1], QLineF(25, 7, 25, 37));
}


TEST(HatchPainters, ObliqueLinesAre45DegreesApartByDistanceAndEndOnTheBorder) {
	const QRectF rect(3, 4, 30, 20);
	const double d = 4;
	const double step = SQRT2 * d;
	const int expected = static_cast<int>(50 / step); // 8

	// "\" lines: x - y is constant along a line; lines start at the top-right corner
	Drawing ltr = record(Loom::drawLinesObliqueLeftToRight, rect, d);
	ASSERT_EQ(ltr.lines.size(), expected);
	for (int i = 0; i < expected; ++i) {
		const QLineF& l = ltr.lines[i];
		EXPECT_NEAR(l.dx(), l.dy(), 1e-9) << i;
		EXPECT_GT(l.dx(), 0) << i;
		const double offset = (l.x1() - rect.x()) - (l.y1() - rect.y());
		EXPECT_NEAR(offset, rect.width() - (i + 1) * step, 1e-9) << i;
		EXPECT_TRUE(onBoundary(l.p1(), rect) && onBoundary(l.p2(), rect)) << i;
	}

	// "/" lines: x + y is constant; lines start at the top-left corner
	Drawing rtl = record(Loom::drawLinesObliqueRightToLeft, rect, d);
	ASSERT_EQ(rtl.lines.size(), expected);
	for (int i = 0; i < expected; ++i) {
		const QLineF& l = rtl.lines[i];
		EXPECT_NEAR(l.dx(), -l.dy(), 1e-9) << i;
		EXPECT_GT(l.dx(), 0) << i;
		const double offset = (l.x1() - rect.x()) + (l.y1() - rect.y());
		EXPECT_NEAR(offset, (i + 1) * step, 1e-9) << i;
		EXPECT_TRUE(onBoundary(l.p1(), rect) && onBoundary(l.p2(), rect)) << i;
	}
}


TEST(HatchPainters, RisingObliqueStopsAtALineShrunkToThePointOfTheCorner) {
	// w + h is exactly two steps: the second "/" line would be the bottom-right corner
	const double side = 1.414213562373095;
	Drawing rtl = record(Loom::drawLinesObliqueRightToLeft, QRectF(0, 0, side, side), 1);
	ASSERT_EQ(rtl.lines.size(), 1);
	EXPECT_GT(rtl.lines[0].length(), 1);
}


TEST(HatchPainters, DegenerateDistancesDrawNoLines) {
	const QRectF rect(0, 0, 50, 30);
	const Painter linePainters[] = {Loom::drawHorizontalLines, Loom::drawVerticalLines,
									Loom::drawLinesObliqueLeftToRight, Loom::drawLinesObliqueRightToLeft};
	const double distances[] = {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
								std::numeric_limits<double>::infinity(), 1e-300, 100.0};
	for (const Painter& p : linePainters)
		for (double d : distances) {
			Drawing drawing = record(p, rect, d);
			EXPECT_TRUE(drawing.lines.isEmpty() && drawing.arcs.isEmpty()) << d;
		}
}


namespace {

struct InsulationCase {
	QRectF	rect;
	double	factor;
	int		loops;
};

// Checks the loop figure: three arcs and two legs per loop, everything inside
// the rectangle, every leg joined to arcs at both ends, and the loop circles
// placed at the pitch along the long side.
void checkInsulation(const InsulationCase& c) {
	SCOPED_TRACE(testing::Message() << "rect " << c.rect.width() << "x" << c.rect.height()
				 << " factor " << c.factor);
	Drawing drawing = record(Loom::drawInsulationHatch, c.rect, c.factor);
	ASSERT_EQ(drawing.arcs.size(), 3 * c.loops);
	ASSERT_EQ(drawing.lines.size(), 2 * c.loops);

	const bool tall = c.rect.height() >= c.rect.width();
	const double pitch = (tall ? c.rect.height() : c.rect.width()) / c.loops;
	const double radius = pitch / 2;
	// the arc angles are whole degrees, so joints may be off by r * sin(1 deg)
	const double jointTol = radius * 0.02 + 1e-6;

	QVector<QPointF> arcEnds;
	for (int k = 0; k < drawing.arcs.size(); ++k) {
		const QPainterPath& arc = drawing.arcs[k];
		arcEnds << arc.pointAtPercent(0) << arc.pointAtPercent(1);
		for (double t = 0; t <= 1.0; t += 0.125)
			EXPECT_TRUE(insideRect(arc.pointAtPercent(t), c.rect, 0.01)) << "arc " << k << " t " << t;
		if (k % 3 == 0) {
			// loop circle of loop k/3, touching the near side
			const int i = k / 3;
			const QPointF centre = tall ? QPointF(c.rect.x() + radius, c.rect.y() + i * pitch + radius)
										: QPointF(c.rect.x() + i * pitch + radius, c.rect.y() + radius);
			for (double t = 0; t <= 1.0; t += 0.25)
				EXPECT_NEAR(QLineF(centre, arc.pointAtPercent(t)).length(), radius, 0.01 * radius)
						<< "circle " << i;
		}
	}
	for (int k = 0; k < drawing.lines.size(); ++k) {
		const QLineF& leg = drawing.lines[k];
		EXPECT_TRUE(insideRect(leg.p1(), c.rect) && insideRect(leg.p2(), c.rect)) << "leg " << k;
		for (const QPointF& end : {leg.p1(), leg.p2()}) {
			double nearest = 1e30;
			for (const QPointF& a : arcEnds)
				nearest = std::min(nearest, QLineF(a, end).length());
			EXPECT_LT(nearest, jointTol) << "leg " << k << " end not joined to an arc";
		}
	}
}

} // namespace


TEST(HatchPainters, InsulationLoopsFollowTheLongSide) {
	const InsulationCase cases[] = {
		{QRectF(0, 0, 60, 60), 3, 3},			// square: three loops
		{QRectF(10, 20, 60, 60), 0, 3},			// factor below 3 counts as 3
		{QRectF(0, 0, 60, 60), -2, 3},
		{QRectF(0, 0, 10, 100), 5, 50},			// thin and tall: 50 loops of pitch 2
		{QRectF(5, 5, 100, 10), 5, 50},			// the same lying down
		{QRectF(0, 0, 40, 90), 3, 6},
		{QRectF(7, 3, 90, 40), 3, 6},
		{QRectF(0, 0, 45, 100), 4, 8},
	};
	for (const InsulationCase& c : cases)
		checkInsulation(c);
}


TEST(HatchPainters, InsulationOnEmptyRectangleDrawsNothing) {
	for (const QRectF& r : {QRectF(0, 0, 0, 50), QRectF(0, 0, 50, 0), QRectF(0, 0, 0, 0)}) {
		Drawing drawing = record(Loom::drawInsulationHatch, r, 3);
		EXPECT_TRUE(drawing.lines.isEmpty() && drawing.arcs.isEmpty());
	}
}
