//=============================================================================
// KIV_CursorBorder.js
//=============================================================================

/*:
 * @plugindesc 选项外框：围绕所选项目的边角和边线。
 * @author KIV可视化编辑器
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Imported = Imported || {};
var Tarvessin = Tarvessin || {};
Tarvessin.parameters = PluginManager.parameters('KIV_CursorBorder');
