#ifndef T2_UndoCommandBaseH
#define T2_UndoCommandBaseH

#include <QUndoCommand>

class Document;
class Project;

/*! Base of every undo command. A command works on whatever document is
	current when it runs; the undo stack is emptied whenever the document is
	replaced or destroyed, so a command never outlives the document it was made for.
*/
class T2_UndoCommandBase : public QUndoCommand {
public:
	/*! The command text becomes ": " followed by text. */
	explicit T2_UndoCommandBase(const QString& text);
	virtual ~T2_UndoCommandBase() = 0;

	/*! Pushes the command onto the application's undo stack, which takes
		ownership and runs redo() once before this returns.
	*/
	void push();
	/*! Pushes the command when it is valid, deletes it otherwise. */
	void pushIfValid();

	/*! False when the command would change nothing or its input was refused. */
	bool isValid() const { return m_valid; }

	/*! The current document, null when no project is open. */
	Document* theDocument() const;
	Project* theProject() const;

protected:
	bool m_valid = true;
};

#endif // T2_UndoCommandBaseH
