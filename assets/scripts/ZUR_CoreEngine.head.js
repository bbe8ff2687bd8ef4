//=============================================================================
// ZUR_CoreEngine.js
//=============================================================================

/*:
 * @plugindesc 游戏的分辨率。请最先载入这个插件。
 * @author KIV可视化编辑器
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Quesht = Quesht || {};
Quesht.Param = Quesht.Param || {};
Quesht.parameters = PluginManager.parameters('ZUR_CoreEngine');
