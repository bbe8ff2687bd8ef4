//=============================================================================
// KIV_SceneSkill.js
//=============================================================================

/*:
 * @plugindesc 技能界面的布局：技能窗口、类型窗口、帮助窗口、角色框与角色选择框。
 * @author KIV可视化编辑器
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 * 图片位于 img/menus_skill 与 img/menus_actorwindow。
 */

var Tarvessin = Tarvessin || {};
Tarvessin.scSkill_parameters = PluginManager.parameters('KIV_SceneSkill');
