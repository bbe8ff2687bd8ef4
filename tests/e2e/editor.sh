#!/usr/bin/env bash
# A game maker's first session, in the installed program. Usage: editor.sh CMAKE BUILD [PERCENT]
source "$(dirname "$0")/desktop.sh"
set_up "$@"

hub='KIV可视化编辑器  当前设计工程【示例工程】'
plugin=js/plugins/KIV_SceneMenu.js
button=img/menus_button/btn_技能.png
www=$program/test/www
clock='主菜单时间x, 主菜单时间y'
read -r x y <<<"$(stored kiv_main "$clock")"
cp "$www/$button" old.png
cp "$www/img/menus_button/btn_保存.png" new.png
mkdir export

start kiv
await_window KIV可视化编辑器项目管理
click 600 335 # 继续编辑
await_window "$hub"
click 130 180 # 主菜单设计
await_window KIVMAIN

# The clock moves only once the layout is unlocked.
drag $((x + 50)) $((y + 14)) 20 0
click 281 669 # 锁定布局
drag $((x + 50)) $((y + 14)) -60 -24
await is_stored kiv_main "$clock" "$((x - 60)) $((y - 24))"
press Right Right Right Up
await is_stored kiv_main "$clock" "$((x - 57)) $((y - 25))"

swap 116 340 "$HOME/new.png" # the button 技能
await cmp -s new.png "$www/$button"
await cmp -s old.png "$program/img/temp/btn_技能(备份).png"

await_window KIVMAIN
press Escape
click 890 56 # 测试布局
await_window '*主菜单*'
grep -Eq "scMenu_playTimeNumberX *= *$((x - 57))\b" "$www/$plugin" || fail "the plug-in lacks the new place"
cmp "$program/data/主菜单.json" "$www/data/Map001.json"
game=$(xdotool getwindowpid "$window")
[[ $(games) == "$game" ]] || fail "this window is not the game's"
close_window
await has_ended "$game"

await_window KIVMAIN
cp "$program/img/main.jpg" thumbnail.jpg
click 1040 94 # 返回上级
await_window "$hub"
! cmp -s thumbnail.jpg "$program/img/main.jpg" || fail "the thumbnail is still the old one"

click 825 36 # 导出脚本
pick KIV可视化编辑器设计导出 "$HOME/export"
await grep -qF "$HOME/export" opened
cmp "$www/$plugin" "export/导出文件（纯文件）/www/$plugin"
cmp new.png "export/导出文件（纯文件）/www/$button"

await_window "$hub"
close_window
await_window 系统提示
press Return
expect_clean_end

is_stored kiv_main "$clock" "$((x - 57)) $((y - 25))" || fail "the new place is lost"
[[ $(sqlite3 "$program/DB/db.sqlite" 'PRAGMA integrity_check') == ok ]] || fail "the database is damaged"
