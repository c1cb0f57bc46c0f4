#include "Loom_Style.h"

namespace Loom {

const QString Style::EditFieldBackground = "#f9f6c8";
const QString Style::AlternativeEditFieldBackground = "#f9ffd8";
const QString Style::ErrorEditFieldBackground = "#ff7777";
const QString Style::ReadOnlyEditFieldBackground = "#d6e9ff";
const QString Style::AlternativeBackgroundBright = "#fff4b8";
const QString Style::AlternativeBackgroundDark = "#ffe49d";
const QString Style::AlternativeBackgroundText = "#760000";
const QString Style::ToolBoxPageBackground = "#212124";
const QString Style::ToolBoxPageEdge = "#3a3b3f";

const QColor ColorHeat("#e00000");
const QColor ColorVapor("#5e8deb");
const QColor ColorWater("#0000d5");
const QColor ColorAir("#aecccc");
const QColor ColorVOC("#442222");
const QColor ColorSalt("#aaaaaa");

const QColor WINDOW_COLOR_DARKGRAY(73, 73, 73);
const QColor WINDOW_COLOR_GRAY(57, 57, 57);

} // namespace Loom
