#!/bin/sh
# Renders the action icons from src/*.svg into the PNG files the program's
# resources name. Usage: render_icons.sh <path to T2_IconRenderer>
set -e
renderer="$1"
cd "$(dirname "$0")"
render() { QT_QPA_PLATFORM=offscreen "$renderer" "src/$1.svg" "$2" "$3"; }
render new new.png 32
render open open.png 32
render save save.png 32
render print print.png 32
render undo editundo.png 32
render redo editredo.png 32
render gear 16-advanced-settings_24x24.png 24
render moisture 14_Feuchtefeld-anz_verst_32x32.png 32
render hatching 12_Schraffur-anz_verst_32x32.png 32
render selectmaterial 02_Material-zuweisen_32x32.png 32
render database 03_MaterialList_enabled.png 32
render addmaterial 03_AddMaterial_enabled.png 32
render addleft 03_Schicht-links-einfuegen_32x32.png 32
render addright 04_Schicht-rechts-einfuegen_32x32.png 32
render removelayer 07_Schicht-entfernen_32x32.png 32
render moveleft 05_Schicht-nach-links-verschieben_32x32.png 32
render moveright 06_Schicht-nach-rechts-verschieben_32x32.png 32
render report 01_Druck-Vorschau_32x32.png 32
render projectinfo 09_Projektinf-bearbeiten_32x32.png 32
render help 09_Projektinf-bearbeiten_24x24.png 24
render copy 19_Copy_32x32.png 32
render export 20_Export_32x32.png 32
render heatup 20_WarmCeiling_32x32.png 32
render heathorizontal 19_WarmWall_32x32.png 32
render heatdown 21_WarmFloor_32x32.png 32
render pagesetup 17_Page_setup_32x32.png 32
render zoomin zoomin.png 32
render zoomout zoomout.png 32
