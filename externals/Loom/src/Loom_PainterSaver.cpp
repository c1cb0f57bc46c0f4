/*
 * Calls save on construction and restore on destruction, so any exit from a scope restores the
 * painter.
 */
#include "Loom_PainterSaver.h"

#include <QPainter>

namespace Loom {

PainterSaver::PainterSaver(QPainter* painter) :
	m_painter(painter)
{
	Q_ASSERT_X(m_painter != nullptr, "PainterSaver", "painter");
	m_painter->save();
}

PainterSaver::~PainterSaver() {
	m_painter->restore();
}

} // namespace Loom
