//=============================================================================
// KIV_SceneItem.js
//=============================================================================

/*:
 * @plugindesc 物品界面的布局。
 * @author KIV可视化编辑器
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Tarvessin = Tarvessin || {};
Tarvessin.parameters = PluginManager.parameters('KIV_SceneItem');
