//=============================================================================
// KIV_SceneStatus.js
//=============================================================================

/*:
 * @plugindesc 状态界面的布局。
 * @author KIV可视化编辑器
 *
 * @param 资源-整体布局
 * @default 状态界面-整体布局
 * @dir img/menus_status/
 * @type file
 *
 * @param 资源-雷达图
 * @default 状态界面-雷达图
 * @dir img/menus_status/
 * @type file
 *
 * @param 资源-生命条
 * @default 状态界面-生命条
 * @dir img/menus_status/
 * @type file
 *
 * @param 资源-魔法条
 * @default 状态界面-魔法条
 * @dir img/menus_status/
 * @type file
 *
 * @param 资源-怒气条
 * @default 状态界面-怒气条
 * @dir img/menus_status/
 * @type file
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Tarvessin = Tarvessin || {};
Tarvessin.parameters = PluginManager.parameters('KIV_SceneStatus');
