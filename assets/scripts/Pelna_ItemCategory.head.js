//=============================================================================
// Pelna_ItemCategory.js
//=============================================================================

/*:
 * @plugindesc 物品菜单和商店显示的物品类型。
 * @author KIV可视化编辑器
 *
 * @help 这个文件由KIV可视化编辑器整体写出，手工改动会被覆盖。
 */

var Pelnaro = Pelnaro || {};
Pelnaro.parameters = PluginManager.parameters('Pelna_ItemCategory');
