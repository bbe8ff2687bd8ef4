//=============================================================================
// KIV_MenuCursor.js
//=============================================================================

/*:
 * @plugindesc 菜单指针：所选项目旁边的指针图片。
 * @author KIV可视化编辑器
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Imported = Imported || {};
var Tarvessin = Tarvessin || {};
Tarvessin.parameters = PluginManager.parameters('KIV_MenuCursor');
