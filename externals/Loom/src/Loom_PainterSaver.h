#ifndef Loom_PainterSaverH
#define Loom_PainterSaverH

class QPainter;

namespace Loom {

/*! Saves a painter's state on construction and restores it on destruction. */
class PainterSaver {
public:
	explicit PainterSaver(QPainter* painter);
	~PainterSaver();

	PainterSaver(const PainterSaver&) = delete;
	PainterSaver& operator=(const PainterSaver&) = delete;

private:
	QPainter* m_painter;
};

} // namespace Loom

#endif // Loom_PainterSaverH
