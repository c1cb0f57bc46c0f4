#ifndef ReportFrameHelpersH
#define ReportFrameHelpersH

#include <initializer_list>

#include "T2_ReportSettings.h"

// The set of report sections with the given numbers.
inline ReportFrameSet frames(std::initializer_list<int> on) {
	ReportFrameSet set;
	for (int i : on)
		set.insert(static_cast<ReportFrame>(i));
	return set;
}

#endif // ReportFrameHelpersH
