/*
 * Defines the names, version strings, file name bases and project extension the header declares,
 * and the Qt style sheet text for the main window.
 */
#include "T2_Constants.h"

const char * const PROGRAM_NAME = "Vexalon 2 Pro";
const char * const PROGRAM_VERSION_NAME = "Vexalon 2.4 Pro";
const char * const ORGANIZATION_NAME = "Kestrow";
const char * const FILENAME_BASE = "Vexalon2";
const char * const HELP_BASE = "Vexalon2_Documentation";
const char * const DEFAULT_EXTENSION = "t2p";
const char * const LONG_VERSION = "2.4.4";
// The rules target only dock widgets: a bordered frame, a left-aligned title bar, and close and
// float buttons that change on hover and shift their padding when pressed.
const char * const APPLICATION_STYLE_SHEET =
	"QDockWidget {     border: 1px solid navy;} "
	"QDockWidget::title {     text-align: left;     background: white;     border-bottom: 1px solid lightgray;     padding-left: 5px; } "
	"QDockWidget::close-button, QDockWidget::float-button {     border: 1px solid navy;     background: white;     padding: 0px; } "
	"QDockWidget::close-button:hover, QDockWidget::float-button:hover {     background: #b0b0ff; } "
	"QDockWidget::close-button:pressed, QDockWidget::float-button:pressed {     padding: 1px -1px -1px 1px; }";
