#include "Loom_RectHatchingFunctions.h"

#include <QLineF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <climits>
#include <cmath>

#include <ZEB_math.h>

namespace Loom {

namespace {

// Number of whole steps in a quotient. Quotients that are not finite or too
// large to be drawn give 0, so a degenerate distance draws nothing.
int stepCount(double quotient) {
	if (!std::isfinite(quotient) || quotient < 1 || quotient > INT_MAX)
		return 0;
	return static_cast<int>(quotient);
}

void drawLine(QPainter* painter, double x1, double y1, double x2, double y2) {
	const QLineF line(x1, y1, x2, y2);
	painter->drawLines(&line, 1);
}

// Step along the diagonal that gives a perpendicular line spacing of distance.
double obliqueStep(double distance) {
	return 1.414213562373095 * distance;
}

} // namespace


void drawHorizontalLines(QPainter* painter, const QRectF& rect, double distance) {
	Q_ASSERT_X(painter != nullptr, "drawHorizontalLines", "painter");
	const int n = stepCount(rect.height() / distance);
	for (int i = 1; i <= n; ++i) {
		const double y = rect.y() + i * distance;
		drawLine(painter, rect.x(), y, rect.x() + rect.width(), y);
	}
}


void drawVerticalLines(QPainter* painter, const QRectF& rect, double distance) {
	Q_ASSERT_X(painter != nullptr, "drawVerticalLines", "painter");
	const int n = stepCount(rect.width() / distance);
	for (int i = 1; i <= n; ++i) {
		const double x = rect.x() + i * distance;
		drawLine(painter, x, rect.y(), x, rect.y() + rect.height());
	}
}


void drawLinesObliqueLeftToRight(QPainter* painter, const QRectF& rect, double distance) {
	Q_ASSERT_X(painter != nullptr, "drawLinesObliqueLeftToRight", "painter");
	const double w = rect.width();
	const double h = rect.height();
	const double step = obliqueStep(distance);
	const int n = stepCount((w + h) / step);
	for (int i = 1; i <= n; ++i) {
		const double t = i * step;
		drawLine(painter,
				 rect.x() + std::max(w - t, 0.0), rect.y() + std::max(t - w, 0.0),
				 rect.x() + w - std::max(t - h, 0.0), rect.y() + std::min(t, h));
	}
}


void drawLinesObliqueRightToLeft(QPainter* painter, const QRectF& rect, double distance) {
	Q_ASSERT_X(painter != nullptr, "drawLinesObliqueRightToLeft", "painter");
	const double w = rect.width();
	const double h = rect.height();
	const double step = obliqueStep(distance);
	const int n = stepCount((w + h) / step);
	for (int i = 1; i <= n; ++i) {
		const double t = i * step;
		const double dx1 = std::max(t - h, 0.0);
		const double dx2 = std::min(t, w);
		if (std::fabs(dx1 - dx2) < ZEB::NEAR_ZERO) // a line of vanished length is a point
			break; // reached the bottom-right corner
		drawLine(painter,
				 rect.x() + dx1, rect.y() + std::min(t, h),
				 rect.x() + dx2, rect.y() + std::max(t - w, 0.0));
	}
}


void drawInsulationHatch(QPainter* painter, const QRectF& rect, double distance) {
	Q_ASSERT_X(painter != nullptr, "drawInsulationHatch", "painter");
	// The loops run along the long side; "along" and "across" are measured
	// from the top-left corner and mapped onto x/y depending on the orientation.
	const bool tall = rect.height() >= rect.width();
	const double length = tall ? rect.height() : rect.width();
	const double thickness = tall ? rect.width() : rect.height();
	const int n = stepCount(std::max(3.0, distance) * length / thickness);
	if (n == 0)
		return;
	const double s = length / n;
	const double r = s / 2;
	const double a = thickness - s;
	const double q = r / a;
	const double b = (q + 1) * r;
	const double c = thickness - b;
	const double e = r * std::sqrt(1 - q * q);
	const int alpha = static_cast<int>(std::asin(std::sqrt(1 - q * q)) * 180 / 3.141592653589793);
	const int beta = 180 - alpha;

	auto point = [&](double along, double across) {
		return tall ? QPointF(rect.x() + across, rect.y() + along)
					: QPointF(rect.x() + along, rect.y() + across);
	};
	auto square = [&](double along, double across) {
		return QRectF(point(along, across), QSizeF(s, s));
	};
	auto leg = [&](const QPointF& p1, const QPointF& p2) {
		const QLineF line(p1, p2);
		painter->drawLines(&line, 1);
	};
	// Start angles (1/16 degree) of the loop circle and of the turn halves at the far side.
	// In the wide figure the axes are mirrored, so the turn halves reverse their direction.
	const int circleStart = tall ? alpha * 16 : -(90 - alpha) * 16;
	const int turnStart = tall ? 0 : -1440;
	const int turnSpan = tall ? -beta * 16 : beta * 16;

	for (int i = 0; i < n; ++i) {
		const double along = i * s;
		painter->drawArc(square(along, 0), circleStart, (360 - 2 * alpha) * 16);
		leg(point(along + r - e, b), point(along + e, c));
		leg(point(along + r + e, b), point(along + s - e, c));
		painter->drawArc(square(along - 0.5 * s, a), turnStart, turnSpan);
		painter->drawArc(square(along + 0.5 * s, a), turnStart, -turnSpan);
	}
}

} // namespace Loom
