/*
 * A QPaintDevice whose paint engine records the lines and paths it receives in two public vectors
 * instead of drawing them. The device reports a fixed 1000 x 1000 pixel size at 96 dpi so that a
 * QPainter can begin on it. The nested Engine accepts all features, ignores state changes and
 * pixmaps, and appends what drawLines and drawPath get to its owner's vectors.
 */
#ifndef PaintRecorderH
#define PaintRecorderH

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QVector>

// A paint device that keeps the lines and paths a painter sends to it, so
// that tests can check drawn geometry exactly instead of reading pixels.
class PaintRecorder : public QPaintDevice {
public:
	QVector<QLineF>			m_lines;
	QVector<QPainterPath>	m_paths;	///< arcs arrive as paths

	PaintRecorder() : m_engine(this) {}
	QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
	// 1000 pixels at 96 dpi is 1000 / 96 * 25.4 = 264.6 mm, reported as 264. Every other metric
	// returns 0.
	int metric(PaintDeviceMetric metric) const override {
		switch (metric) {
			case PdmWidth: case PdmHeight: return 1000;
			case PdmWidthMM: case PdmHeightMM: return 264;
			case PdmNumColors: return INT_MAX;
			case PdmDepth: return 32;
			case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
			case PdmDevicePixelRatio: return 1;
			case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
		}
		return 0;
	}

private:
	class Engine : public QPaintEngine {
	public:
		// Because it reports AllFeatures, QPainter sends primitives to the engine as they are
		// rather than breaking them down first.
		explicit Engine(PaintRecorder* owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
		bool begin(QPaintDevice*) override { return true; }
		bool end() override { return true; }
		void updateState(const QPaintEngineState&) override {}
		void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
		Type type() const override { return User; }
		void drawLines(const QLineF* lines, int count) override {
			for (int i = 0; i < count; ++i)
				m_owner->m_lines.append(lines[i]);
		}
		void drawPath(const QPainterPath& path) override { m_owner->m_paths.append(path); }
	private:
		PaintRecorder* m_owner;
	};
	// Mutable because paintEngine() is const but must return a non-const pointer.
	mutable Engine m_engine;
};

#endif // PaintRecorderH
