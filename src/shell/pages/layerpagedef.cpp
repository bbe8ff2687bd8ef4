/*
 * Describes the three layer pages as data: backgrounds, particles and magic circles. Each page
 * function returns a LayerPageDef filled by designated initialisers, so a member left out keeps
 * the default given in the struct. Number rows that pages share come from small helpers, which tie
 * caption, field, hint and limit together. LayerSettings later creates the boxes in the order of
 * the list, two to a row, and stores each value under the field name given here.
 */
#include "shell/pages/layerpagedef.h"

#include "core/layerplugins.h"

namespace kiv {
namespace {

using Number = LayerPageDef::Number;
using Limit = LayerPageDef::Limit;
using Options = LayerPageDef::Options;

// Given to speeds, scales, skews and rotation, which take fractions; a row that omits it keeps the
// 0 of Number.
constexpr int decimals = 4;

// The lowest value is fixed at 0 by Limit, so 0 and 255 are accepted and 256 is out of range.
Limit oneByte()
{
    return {255, "只能输入0-255的数值"};
}

// The field is a parameter because each page stores its offset under a name of its own. No limit
// is given, so LayerSettings sets no range on the box.
Number offsetX(const QString &caption, const QString &field)
{
    return {caption, field, "X轴方向平移，单位像素。0为贴在最左边。这里用来表示进入菜单时图片的初始位置。"};
}

Number offsetY(const QString &caption, const QString &field)
{
    return {caption, field, "Y轴方向平移，单位像素。0为贴在最顶部。这里用来表示进入菜单时图片的初始位置。"};
}

Number opacity(const QString &caption)
{
    // The 0 decimals must be spelled out, since the limit comes after it in Number.
    return {caption, "透明度", "0为完全透明，255为完全不透明。", 0, oneByte()};
}

Number blendMode()
{
    return {"混合模式:", "混合模式",
            "pixi的渲染混合模式。0-普通,1-叠加。其他更详细相关介绍，去看看pixi的渲染混合模式。", 0,
            Limit{1, "只能输入0或1值：0=普通，1=叠加"}};
}

// LayerSettings::makeNumberBox compares this field name literally to lock the box for the default
// layer. Renaming it here alone would leave the box editable there.
Number menuLevel(const QString &hint = "背景所属的菜单层级，0=在菜单后面，1=在菜单前面。")
{
    return {"菜单层级:", "菜单层级", hint, 0, Limit{1, "只能输入0或1值：0=在菜单后面，1=在菜单前面"}};
}

// This field name is matched literally in makeNumberBox too. Unlike the menu level it has no upper
// limit.
Number pictureLevel(const QString &hint = "背景在同一个菜单，并且在菜单层级下，先后排序的位置，0表示最后面。")
{
    return {"图片层级:", "图片层级", hint};
}

Number rotation(const QString &field)
{
    // At 60 frames a second, 0.01 radians a frame makes 0.6 a second, so a full turn of about 6.28
    // takes some 10.5 seconds.
    return {"旋转速度:", field,
            "正数逆时针，负数顺时针，单位 弧度/帧。(1秒60帧)\n设置0.01表示大概10秒转一圈，设置0则不旋转。",
            decimals};
}

} // namespace

// Of the three pages only this one sets defaultOptions, so here LayerSettings swaps the menu box
// for a choice while the default layer is shown. Both save flags are the reverse of the struct's
// defaults.
LayerPageDef backgroundPage()
{
    return {
        .kind = backgroundLayers,
        .writePlugin = writeBackgroundPlugin,
        .tabTitle = "KIV多层背景",
        .menuHint = "将背景放在指定的菜单。如果为自定义，那么要填写自定义关键字。",
        .pictureHint =
            "双击选择一个背景图片，右键单击打开背景大图预览（再次右击可关闭）并可进行坐标平移设定。",
        .numbers =
            {
                offsetX("平移X:", "平移_背景x"),
                offsetY("平移Y:", "平移_背景y"),
                opacity("透明度:"),
                blendMode(),
                {"速度X:", "背景x速度", "背景按X轴方向循环移动的速度。正数向左，负数向右。（可为小数）",
                 decimals},
                {"速度Y:", "背景y速度", "背景按Y轴方向循环移动的速度。正数向上，负数向下。（可为小数）",
                 decimals},
                menuLevel(),
                pictureLevel(),
            },
        .defaultOptions = Options{"底图设置:",
                                  "底图设置",
                                  "进入菜单后，看到的是当前地图的图片。你也可以设置成全黑。",
                                  {"地图画面", "黑屏画面"}},
        .orderTitle = "背景排序:",
        .guardMessage = "默认背景只可修改不能删除！",
        .savedMessage = "多层背景成功保存！",
        .keyEnablesSave = true,
        .stemEnablesSave = false,
        .clickRebuildsOrder = false,
    };
}

// The level hints are passed in because the helpers' own texts speak of a background. The flags
// all keep their defaults: editing the stem asks for a save, editing the key does not.
LayerPageDef particlePage()
{
    return {
        .kind = particleLayers,
        .writePlugin = writeParticlePlugin,
        .tabTitle = "KIV多层粒子",
        .menuHint = "将粒子放在指定的菜单。如果为自定义，那么要填写自定义关键字。",
        .keyCaption = "自定关键:",
        .pictureHint = "双击选择一个背景图片。",
        .numbers =
            {
                offsetX("横向平移:", "平移_粒子x"),
                offsetY("纵向平移:", "平移_粒子y"),
                opacity("透明程度:"),
                blendMode(),
                {"横移速度:", "粒子x速度", "粒子按X轴方向循环移动的速度。正数向左，负数向右。（可为小数）",
                 decimals},
                {"纵移速度:", "粒子y速度", "粒子按Y轴方向循环移动的速度。正数向上，负数向下。（可为小数）",
                 decimals},
                menuLevel("粒子所属的菜单层级，0=在菜单后面，1=在菜单前面。"),
                pictureLevel("粒子在同一个菜单，并且在菜单层级下，先后排序的位置，0表示最后面。"),
                {"粒子数量:", "粒子数量", "粒子的数量。", 0, oneByte()},
                rotation("粒子旋转速度"),
            },
        .orderTitle = "粒子排序:",
        .guardMessage = "默认粒子只可修改不能删除！",
        .deleteQuestion = "确定要删除当前粒子吗？",
        .savedMessage = "多层粒子成功保存！",
    };
}

// The fields in resetByPick are those in which CirclePreview stores the corner of the dragged
// circle, while the two 平移 fields receive its centre.
LayerPageDef circlePage()
{
    return {
        .kind = circleLayers,
        .writePlugin = writeCirclePlugin,
        .tabTitle = "KIV多层魔法圈",
        .menuHint = "将魔法圈放在指定的菜单。如果为自定义，那么要填写自定义关键字。",
        .pictureHint = "双击选择一个背景图片，右键单击打开背景大图预览并可进行坐标平移设定。",
        .numbers =
            {
                offsetX("横向平移:", "平移_魔法圈x"),
                offsetY("纵向平移:", "平移_魔法圈y"),
                opacity("透明程度:"),
                blendMode(),
                menuLevel(),
                pictureLevel(),
                {"3D缩放X:", "魔法圈缩放x",
                 "魔法圈的缩放X值，默认比例1.0。缩放将会使得魔法圈看起来旋转具有一定透视。", decimals},
                {"3D缩放Y:", "魔法圈缩放y",
                 "魔法圈的缩放Y值，默认比例1.0。缩放将会使得魔法圈看起来旋转具有一定透视。", decimals},
                {"3D斜切X:", "魔法圈斜切x",
                 "魔法圈的斜切X值，默认比例0.0。斜切将会使得魔法圈看起来旋转具有一定角度。", decimals},
                {"3D斜切Y:", "魔法圈斜切y",
                 "魔法圈的斜切Y值，默认比例0.0。斜切将会使得魔法圈看起来旋转具有一定角度。", decimals},
                rotation("魔法圈旋转速度"),
            },
        .options = Options{"", "魔法圈初始显示", "设置魔法圈初始是否显示。", {"显示", "隐藏"}},
        .orderTitle = "魔法圈排序:",
        .savedMessage = "多层魔法圈成功保存！",
        .pictureRebuildsOrder = true,
        .resetByPick = {{"魔法圈x", 0}, {"魔法圈y", 0}},
    };
}

} // namespace kiv
