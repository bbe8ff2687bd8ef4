//=============================================================================
// KIV_SceneFile.js
//=============================================================================

/*:
 * @plugindesc 存档界面的布局。
 * @author KIV可视化编辑器
 *
 * @param 资源-整体布局
 * @default 存档界面-整体布局
 * @dir img/menus_save/
 * @type file
 *
 * @param 资源-角色窗口
 * @default 存档界面-角色窗口
 * @dir img/menus_save/
 * @type file
 *
 * @param 资源-选择指针
 * @default 存档界面-选择指针
 * @dir img/menus_save/
 * @type file
 *
 * @param 资源-可选对象
 * @default 存档界面-可选对象
 * @dir img/menus_save/
 * @type file
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Tarvessin = Tarvessin || {};
Tarvessin.parameters = PluginManager.parameters('KIV_SceneFile');
