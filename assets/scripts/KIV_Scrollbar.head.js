//=============================================================================
// KIV_Scrollbar.js
//=============================================================================

/*:
 * @plugindesc 滚动条：长列表旁边的外框和内条。
 * @author KIV可视化编辑器
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Imported = Imported || {};
var Tarvessin = Tarvessin || {};
Tarvessin.parameters = PluginManager.parameters('KIV_Scrollbar');
