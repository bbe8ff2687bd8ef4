//=============================================================================
// KIV_SceneEquip.js
//=============================================================================

/*:
 * @plugindesc 装备界面的布局。
 * @author KIV可视化编辑器
 *
 * @param 资源-整体布局
 * @default 装备界面-整体布局
 * @dir img/menus_equip/
 * @type file
 *
 * @param 资源-帮助窗口
 * @default 装备界面-帮助窗口
 * @dir img/menus_equip/
 * @type file
 *
 * @param 资源-选项窗口
 * @default 装备界面-选项窗口
 * @dir img/menus_equip/
 * @type file
 *
 * @param 资源-装备槽
 * @default 装备界面-装备槽
 * @dir img/menus_equip/
 * @type file
 *
 * @param 资源-装备列表
 * @default 装备界面-装备列表
 * @dir img/menus_equip/
 * @type file
 *
 * @param 资源-角色窗口
 * @default 装备界面-角色窗口
 * @dir img/menus_actorwindow/
 * @type file
 *
 * @param 资源-能力情况图标
 * @default 装备界面-能力情况图标
 * @dir img/menus_actorwindow/
 * @type file
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Tarvessin = Tarvessin || {};
Tarvessin.parameters = PluginManager.parameters('KIV_SceneEquip');
