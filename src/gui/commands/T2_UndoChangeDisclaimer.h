#ifndef T2_UndoChangeDisclaimerH
#define T2_UndoChangeDisclaimerH

#include "T2_UndoCommandBase.h"

/*! Changes the report's final remarks (HTML). Undo and redo both exchange the
	held text with the document's and mark the project information modified,
	so that closing asks before the remarks are lost.
*/
class UndoChangeDisclaimer : public T2_UndoCommandBase {
public:
	/*! The final remarks come first, the command text second. */
	UndoChangeDisclaimer(const QString& disclaimerText, const QString& text);
	~UndoChangeDisclaimer() override;

	void undo() override;
	void redo() override;

private:
	QString	m_text;
};

#endif // T2_UndoChangeDisclaimerH
