#!/usr/bin/env bash
# The most common laptop: a 1920×1008 screen at 150%, which is lower than the hub and the editors would like to
# be. Every form must lie on it whole, with its controls in reach. Usage: laptop.sh CMAKE BUILD
source "$(dirname "$0")/desktop.sh"
set_up "$1" "$2" 150 1920x1008

hub='KIV可视化编辑器  当前设计工程【示例工程】'
read -r screen_width screen_height <<<"${screen/x/ }"

# Measures the active window, if its title is TITLE: its size in the program's pixels, and in `placed` where it
# lies with its frame, in the screen's pixels.
measured() {
    local info frame
    is_active "$1" && info=$(xwininfo -id "$window") && frame=$(xprop -id "$window" _NET_FRAME_EXTENTS) &&
        [[ $frame == *=* ]] || return 1
    read -r x y WIDTH HEIGHT <<<"$(awk '/Absolute upper-left [XY]|Width|Height/ {print $NF}' <<<"$info" | xargs)"
    IFS=', ' read -r left right top bottom <<<"${frame#*= }"
    width=$((WIDTH * 100 / percent)) height=$((HEIGHT * 100 / percent))
    placed="$WIDTH×$HEIGHT at $x,$y in a frame of $left, $right, $top, $bottom"
}

# Waits for a window with the title TITLE and expects all of it, frame and all, on the screen.
await_whole() {
    await_window "$1"
    await measured "$1"
    ((x - left >= 0 && y - top >= 0 && x + WIDTH + right <= screen_width && y + HEIGHT + bottom <= screen_height)) ||
        fail "the window leaves the screen: $placed"
}

start kiv
await_whole KIV可视化编辑器项目管理
click 600 335 # 继续编辑
await_whole "$hub"
click 262 591 # 下一页, which has no page to show
click 825 28  # 导出脚本
await_window KIV可视化编辑器设计导出
press Escape

# Each editor in the hub's order: its caption, its table and an element near the canvas's top.
editors=(
    'KIVMAIN kiv_main 主菜单魔法圈'
    'KIVITEM kiv_item 物品道具选项'
    'KIVSKILL kiv_skill 技能角色窗口'
    'KIVEQUIP kiv_equip 装备帮助窗口布局'
    'KIVSTATUS kiv_status 状态窗口'
    'KIVSAVE kiv_save 存档选择窗口'
)
for index in "${!editors[@]}"; do
    read -r caption table element <<<"${editors[index]}"
    await_whole "$hub"
    click $((120 + index % 2 * 196)) $((166 + index / 2 * 152))
    await_whole "$caption"

    # The lock and the tool page stay in view beside a canvas that scrolls.
    read -r left top <<<"$(stored "$table" "${element}left, ${element}top")"
    click 281 $((height - 19)) # 锁定布局
    drag $((left + 12)) $((top + 12)) 7 5
    await is_stored "$table" "${element}left, ${element}top" "$((left + 7)) $((top + 5))"
    if [[ $caption == KIVMAIN ]]; then
        # Scrolled to the end, the clock at the canvas's bottom comes into view.
        point 400 300
        xdotool click --repeat 5 5
        read -r x y <<<"$(stored kiv_main '主菜单时间left, 主菜单时间top')"
        scrolled=$((624 - (height - 64)))
        drag $((x + 50)) $((y + 14 - scrolled)) 0 -6
        await is_stored kiv_main '主菜单时间left, 主菜单时间top' "$x $((y - 6))"
    fi
    press Escape             # back to the tool page, which a drag has left
    click $((width - 76)) 94 # 返回上级
done

await_whole "$hub"
close_window
await_window 系统提示
press Return
expect_clean_end
