#ifndef T2_UndoCommandBaseH
#define T2_UndoCommandBaseH

#include <QUndoCommand>

class Document;
class Project;

/*! Base of every undo command. A command works on whatever document is
	current when it runs; the undo stack is emptied whenever the document is
	replaced or destroyed, so a command never outlives the document it was made for.

	Making one: the panel, table or window where the edit happens creates the
	command with `new`, handing it the new value (and the field, panel or table
	it writes back into); the constructor keeps the value and clears m_valid
	when the input is refused or would change nothing.
	redo() puts the new value into the project and tells the views, undo() puts
	the old one back.
	Pushing: pushIfValid() pushes a valid command and deletes a refused one;
	push() pushes unconditionally. Either way the command is deleted, not run,
	while a T2_RefreshGuard is alive. The caller never keeps the pointer.
*/
class T2_UndoCommandBase : public QUndoCommand {
public:
	/*! The text names the change as the Undo and Redo entries show it
		behind their verb, e.g. "change of the layer width in layer 2".
	*/
	explicit T2_UndoCommandBase(const QString& text);
	virtual ~T2_UndoCommandBase() = 0;

	/*! Pushes the command onto the application's undo stack, which takes
		ownership and runs redo() once before this returns. While the window
		is filled from the document (T2_RefreshGuard) the command is deleted
		instead: a refresh never edits.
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

/*! Marks the filling of the window from the document (layer switch, command
	run, undo, open, language or unit change). While one exists, fields that
	lose their focus or are disabled report no edit and no command is pushed.
	Nestable.
*/
class T2_RefreshGuard {
public:
	T2_RefreshGuard() { ++s_depth; }
	~T2_RefreshGuard() { --s_depth; }
	T2_RefreshGuard(const T2_RefreshGuard&) = delete;
	T2_RefreshGuard& operator=(const T2_RefreshGuard&) = delete;

	/*! True while the window is being filled from the document. */
	static bool active() { return s_depth > 0; }

private:
	static int s_depth;
};

#endif // T2_UndoCommandBaseH
