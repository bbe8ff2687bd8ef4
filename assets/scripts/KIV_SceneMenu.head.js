//=============================================================================
// KIV_SceneMenu.js
//=============================================================================

/*:
 * @plugindesc 主菜单的布局：按钮、角色窗口、头像、金钱、时间与位置。
 * @author KIV可视化编辑器
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Tarvessin = Tarvessin || {};
Tarvessin.scMenu_parameters = PluginManager.parameters('KIV_SceneMenu');
